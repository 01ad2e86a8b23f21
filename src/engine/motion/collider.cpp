/*
 * Finds overlaps with the separating axis test on outlines in world space. Enabled colliders keep
 * themselves in an application-wide list, and OnUpdate compares one that has listeners with the
 * rest of it. touching_ remembers the last result, so that the signals tell of changes alone.
 */
#include "engine/motion/collider.h"

namespace vorandel {
namespace {

constexpr int kCircleSides = 16;

struct EnabledColliders {
    std::vector<Handle<Collider>> all;
};

// Two convex shapes are apart exactly when an edge of one has the whole of the other beyond it.
bool HasSeparatingEdge(const std::vector<Vec2>& shape, const std::vector<Vec2>& other) {
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // The modulo joins the last corner to the first. The axis may point either way, since gaps
        // are sought on both sides, so a mirrored outline works too.
        const Vec2 axis = (shape[(i + 1) % shape.size()] - shape[i]).Perpendicular();
        const auto along = [axis](Vec2 point) { return Dot(axis, point); };
        const auto own = std::ranges::minmax(shape, {}, along), theirs = std::ranges::minmax(other, {}, along);
        if (along(own.max) < along(theirs.min) || along(theirs.max) < along(own.min)) return true;
    }
    return false;
}

}  // namespace

std::vector<Vec2> Collider::Outline() const {
    const Rect rect = node().LocalRect();
    std::vector<Vec2> outline;
    if (shape == Shape::Box) {
        outline = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    } else {
        for (int i = 0; i < kCircleSides; ++i) {
            outline.push_back(rect.Centre() + Direction(360.0f * i / kCircleSides) * rect.Size() / 2);
        }
    }
    const Transform toWorld = node().WorldTransform();
    for (Vec2& corner : outline) corner = toWorld.Apply(corner);
    return outline;
}

bool Collider::Overlaps(const Collider& other) const {
    const auto bounds = [](const Node& node) { return node.WorldTransform().Bounds(node.LocalRect()); };
    if (!bounds(node()).Overlaps(bounds(other.node()))) return false;
    const std::vector<Vec2> own = Outline(), theirs = other.Outline();
    // The separating edge may belong to either shape, so one order alone could miss it.
    return !HasSeparatingEdge(own, theirs) && !HasSeparatingEdge(theirs, own);
}

void Collider::OnEnable() { AppState<EnabledColliders>().all.emplace_back(this); }

void Collider::OnDisable() {
    std::erase(AppState<EnabledColliders>().all, Handle<Collider>(this));
    // No exit is sent from here; once enabled again, the collider reports those it still overlaps
    // as entered anew.
    touching_.clear();
}

void Collider::OnUpdate() {
    if (!onEnter.HasListeners() && !onExit.HasListeners()) return;
    std::vector<Handle<Collider>> now;
    for (const auto& other : AppState<EnabledColliders>().all) {
        if (other.get() != this && Overlaps(*other)) now.push_back(other);
    }
    // Stored before a signal goes out: a listener may disable this collider, which clears
    // touching_, while the loops go on over their own lists.
    const auto before = std::exchange(touching_, now);
    for (const auto& other : before) {
        if (other && std::ranges::count(now, other) == 0) onExit.Emit(*other);
    }
    for (const auto& other : now) {
        if (std::ranges::count(before, other) == 0) onEnter.Emit(*other);
    }
}

}  // namespace vorandel
