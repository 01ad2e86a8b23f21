// The steady slides with which doors, covers and drawers move between two places.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

// One frame's step toward `target` at that many units a second.
void StepToward(Node& mover, Vec2 target, float speed);
// Moves the node toward `target` at that many units a second, a step each frame, until it is there.
Routine SlideTo(Node& node, Vec2 target, float speed);

}  // namespace vorandel
