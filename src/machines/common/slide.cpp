/*
 * Moves a node at a steady speed whatever the frame rate, since each step is scaled by the frame's
 * time.
 */
#include "machines/common/slide.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace vorandel {

void StepToward(Node& mover, Vec2 target, float speed) {
    mover.position = MoveTowards(mover.position, target, speed * kUnit * Time::DeltaTime());
}

Routine SlideTo(Node& node, Vec2 target, float speed) {
    // The node is held by reference across frames, so it must outlive the routine.
    while (node.position != target) {
        co_await NextFrame();
        StepToward(node, target, speed);
    }
}

}  // namespace vorandel
