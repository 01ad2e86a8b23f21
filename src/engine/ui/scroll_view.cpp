/*
 * Scrolls by changing the content's position. During a drag, Drag places the content and OnUpdate
 * only measures its speed; afterwards OnUpdate glides on with that speed and pulls the content
 * back from beyond its ends. These and the wheel go through MoveTo, which reports changes, while
 * the two setters write the position silently.
 */
#include "engine/ui/scroll_view.h"

namespace vorandel {
namespace {

constexpr float kStretch = 0.35f;       // of a drag past the end
constexpr float kSpringPerStep = 0.2f;  // of the overshoot
constexpr float kGlidePerStep = 0.95f;
constexpr float kVelocitySmoothing = 0.3f;
constexpr float kRestingSpeed = 5;

}  // namespace

ScrollView::ScrollView() {
    // The content is first needed when a drag begins, so it can be set after construction.
    onBeginDrag.Connect([this](const PointerEvent&) {
        dragging_ = true;
        dragOrigin_ = lastPosition_ = content->position;
    });
    onDrag.Connect(this, &ScrollView::Drag);
    onEndDrag.Connect([this](const PointerEvent&) { dragging_ = false; });
    onWheel.Connect(this, &ScrollView::Turn);
}

Rect ScrollView::Limits() const {
    const Rect view = node().LocalRect(), inner = content->LocalRect();
    // With a view from 0 to 100 and content from 0 to 300, positions run from -200 to 0.
    Rect limits{view.max - inner.max, view.min - inner.min};
    // Content that fits would give a minimum above the maximum, which std::clamp doesn't allow.
    // Both become the same: the left end across, the top end up.
    limits.min.x = std::min(limits.min.x, limits.max.x);
    limits.max.y = std::max(limits.min.y, limits.max.y);
    return limits;
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (movement == Movement::Unrestricted) return {};
    const auto [min, max] = Limits();
    return (position - Vec2{std::clamp(position.x, min.x, max.x), std::clamp(position.y, min.y, max.y)}) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 travel = limits.Size(), gone = limits.max - content->position;
    // At -50 within -200 to 0 this reads 50 / 200 = 0.25. The fixed values avoid a division by
    // zero.
    return {travel.x > 0 ? gone.x / travel.x : 0, travel.y > 0 ? gone.y / travel.y : 1};
}

void ScrollView::SetHorizontalNormalizedPosition(float fraction) {
    content->position.x = Lerp(Limits().max.x, Limits().min.x, fraction);
    velocity.x = 0;
}

void ScrollView::SetVerticalNormalizedPosition(float fraction) {
    content->position.y = Lerp(Limits().max.y, Limits().min.y, fraction);
    velocity.y = 0;
}

void ScrollView::MoveTo(Vec2 position) {
    // OnUpdate calls this even at rest, so an unchanged position must stay silent.
    if (std::exchange(content->position, position) != position) onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Drag(const PointerEvent& event) {
    // Measured from the start of the drag, so the damping below doesn't pile up from event to
    // event.
    const Vec2 wanted = dragOrigin_ + (node().ToLocal(event.position) - node().ToLocal(event.pressPosition)) * Axes();
    // Elastic content dragged 100 past its end shows 35 of it.
    MoveTo(wanted - Overshoot(wanted) * (movement == Movement::Elastic ? 1 - kStretch : 1));
}

void ScrollView::Turn(Vec2 notches) {
    const Vec2 shift = vertical ? Vec2{-notches.x, -notches.y} : Vec2{notches.y - notches.x, 0};
    const Vec2 wanted = content->position + shift * Axes() * wheelStep;
    MoveTo(wanted - Overshoot(wanted));
}

void ScrollView::OnUpdate() {
    if (dragging_) {
        const Vec2 moved = content->position - std::exchange(lastPosition_, content->position);
        // From rest, a steady 100 a second reads 30 after one step and 51 after two.
        velocity = Lerp(velocity, moved / kStepSeconds, kVelocitySmoothing);
        return;
    }
    velocity = inertia && velocity.Length() > kRestingSpeed ? velocity * kGlidePerStep : Vec2{};
    const Vec2 glided = content->position + velocity * kStepSeconds;
    const Vec2 overshoot = Overshoot(glided);
    if (overshoot != Vec2{}) velocity *= 0.5f;
    // An overshoot of 10 shrinks to 8 in one step; the last half unit goes at once, so the spring
    // comes to an end.
    const bool springs = movement == Movement::Elastic && overshoot.Length() > 0.5f;
    MoveTo(glided - overshoot * (springs ? kSpringPerStep : 1));
}

}  // namespace vorandel
