#include "engine/draw/placement.h"

#include <tuple>

#include "engine/scene/visual.h"

namespace vorandel {
namespace {

constexpr std::size_t kUsualCount = 1024;

void Place(Node& node, Placement placement, std::vector<Placement>& placed) {
    placement.node = &node;
    placement.transform = placement.transform * node.LocalTransform();
    placement.sortingOrder += node.sortingOrder;
    for (Visual* visual : node.visuals()) visual->Arrange(placement);
    if (placement.hidden) return;
    if (!node.visuals().empty()) placed.push_back(placement);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Node& child = node.Child(i); child.activeInHierarchy()) Place(child, placement, placed);
    }
}

}  // namespace

bool ClipArea::Contains(Vec2 point) const {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        if (Dot(edge.Perpendicular(), point - corners[i]) < 0) return false;
    }
    return !outer || outer->Contains(point);
}

std::vector<Placement> PlaceNodes(Node& root) {
    std::vector<Placement> placed;
    placed.reserve(kUsualCount);
    Place(root, {}, placed);
    const auto depth = [](const Placement& p) { return std::tuple(p.canvasOrder, p.canvasShownAt, p.sortingOrder); };
    if (!std::ranges::is_sorted(placed, {}, depth)) std::ranges::stable_sort(placed, {}, depth);
    return placed;
}

}  // namespace vorandel
