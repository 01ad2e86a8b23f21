// The steady slides with which doors, covers and drawers move between two places.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

// Moves the node toward `target` at that many units a second, a step each frame, until it is there.
Routine SlideTo(Node& node, Vec2 target, float speed);

}  // namespace vorandel
