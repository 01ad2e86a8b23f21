#include "engine/draw/placement.h"

#include <tuple>

#include "engine/core/services.h"

#include "engine/scene/visual.h"

namespace vorandel {
namespace {

constexpr std::size_t kUsualCount = 1024;

void Place(Node& node, const Placement& inherited, std::vector<Placement>& placed) {
    Placement placement = inherited;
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

// What was placed last, with the revision of the tree that it was placed from.
struct PlacementCache {
    Handle<Node> root;
    std::uint64_t revision = 0;
    std::shared_ptr<const std::vector<Placement>> placed;
};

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
    // Most of the tree is in order already: the order of a few keys is found, and each placement moved once.
    const auto depth = [](const Placement& p) { return std::tuple(p.canvasOrder, p.canvasShownAt, p.sortingOrder); };
    if (std::ranges::is_sorted(placed, {}, depth)) return placed;
    std::vector<std::pair<std::tuple<int, std::int64_t, int>, std::size_t>> order;
    order.reserve(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) order.emplace_back(depth(placed[i]), i);
    std::ranges::stable_sort(order, {}, &decltype(order)::value_type::first);
    std::vector<Placement> sorted;
    sorted.reserve(placed.size());
    for (const auto& [key, index] : order) sorted.push_back(std::move(placed[index]));
    return sorted;
}

std::shared_ptr<const std::vector<Placement>> PlacedNodes(Node& root, bool afresh) {
    PlacementCache& cache = AppState<PlacementCache>();
    if (afresh || !cache.placed || cache.root.get() != &root || cache.revision != root.TreeRevision()) {
        // Taken first: a visual that lays out its neighbours as it is placed changes the tree, which is then placed
        // again when next asked for.
        cache.revision = root.TreeRevision();
        cache.root = root;
        cache.placed = std::make_shared<const std::vector<Placement>>(PlaceNodes(root));
    }
    return cache.placed;
}

}  // namespace vorandel
