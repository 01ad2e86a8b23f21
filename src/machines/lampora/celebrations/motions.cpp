/*
 * Moves nodes a step a frame, toward one place or along a list of markers, where subclasses hook
 * in at departure, approach, arrival and end.
 */
#include "machines/lampora/celebrations/motions.h"

#include "engine/motion/collider.h"

namespace vorandel {
namespace {

constexpr float kSlideSpeed = 1.5f;
constexpr float kBurstSeconds = 14 * kStepSeconds;

}  // namespace

Routine PivotSlide(Node& mover, Vec2 pivot) {
    while (!HasArrived(mover.position, pivot)) {
        StepToward(mover, pivot, kSlideSpeed);
        co_await NextFrame();
    }
}

Routine SlideOutAndDestroy(Node& panel, Vec2 home, Node& root) {
    co_await PivotSlide(panel, home);
    root.Destroy();
}

Routine OpenBurst(Node& node) { return Grow(node, 0.1f, 1.4f, kBurstSeconds); }

void MarkerRun::OnUpdate() {
    if (terminou) return;
    // An empty list ends here on the first update of a run, with OnRunEnd called but no OnTarget.
    // moveu_ holds OnRunEnd to one call even if terminou is cleared again.
    if (curPath_ == Marca.size()) {
        terminou = true;
        if (!std::exchange(moveu_, true)) OnRunEnd();
        return;
    }
    if (!std::exchange(iniciou_, true)) OnTarget(0);

    const Vec2 target = Marca[curPath_]->position;
    // moveNext is cleared as it is read, so one touch skips a single marker.
    if (!std::exchange(moveNext, false) && !HasArrived(node().position, target)) {
        OnApproach(curPath_);
        return StepToward(node(), target, speed);
    }
    OnMarker(curPath_++);
    if (curPath_ < Marca.size()) OnTarget(curPath_);
}

void PinballRun::OnCreate() { node().Get<Collider>()->onEnter.Connect(this, &PinballRun::OnCollisionEnter); }

void PinballRun::OnCollisionEnter(Collider& other) {
    if (curPath() >= Marca.size()) return;
    // A substring match: a name with 12 in it answers for markers 1, 2 and 12.
    if (other.node().name.find(std::to_string(curPath())) != std::string::npos) moveNext = true;
}

}  // namespace vorandel
