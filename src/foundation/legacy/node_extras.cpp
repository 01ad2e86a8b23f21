/*
 * Searches, describes and rearranges nodes of the scene's tree. Most lookups work on the list from
 * `Children`, through one helper that filters it and another that turns nodes into values. Paths
 * and sibling checks stop below the scene's node, which isn't treated as an ordinary parent. The
 * size and corner functions write to a node directly, except `ChangeSizeOverTime`, which leaves
 * the work to a routine over several frames.
 */
#include "foundation/legacy/node_extras.h"

#include <iterator>

#include "engine/scene/world.h"

namespace vorandel {
namespace {

// The filter works on a local list, so the tree is untouched and the children keep their order.
template <class Predicate>
std::vector<Node*> ChildrenWhere(const Node& node, Predicate matches) {
    std::vector<Node*> children = node.Children();
    std::erase_if(children, [&](const Node* child) { return !matches(*child); });
    return children;
}

// `valueOf` may be a lambda or a pointer to a member such as `&Node::name`, because the ranges
// algorithm calls it through `std::invoke`.
template <class Value, class Projection>
std::vector<Value> Collect(const std::vector<Node*>& nodes, Projection valueOf) {
    std::vector<Value> values;
    std::ranges::transform(nodes, std::back_inserter(values), valueOf);
    return values;
}

// Looks at each child's own flag, whatever its ancestors' state. An empty list of paths gives true
// for either state.
bool AllHaveActivity(const Node& node, const std::vector<std::string>& paths, bool active) {
    return std::ranges::all_of(paths, [&](const std::string& path) {
        const Node* child = node.Find(path);
        return child && child->activeSelf() == active;
    });
}

// Above a scene's node there is only the world's root.
bool IsSceneOrRoot(const Node* node) { return !node || !node->parent() || !node->parent()->parent(); }

// Holds a handle because the node may be destroyed between frames; it is tested again after each
// wait. A time of zero or less skips the loop and sets the final size at once.
Routine ChangingSize(Handle<Node> rect, Vec2 finalSize, float time) {
    const Vec2 initialSize = rect->size;
    for (float elapsed = 0; rect && elapsed < time; elapsed += Time::DeltaTime()) {
        rect->size = Lerp(initialSize, finalSize, elapsed / time);
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact size is set here. With a time of 1
    // and steps of 0.25, the loop stops after 0.75.
    if (rect) rect->size = finalSize;
}

// Corners are named like pivots: (0, 0) is the lower left.
void PlaceCorner(Node& rect, Vec2 corner, Vec2 point) { rect.position = point + rect.size * (rect.pivot - corner); }

}  // namespace

inline namespace BehaviourExtensions {

std::vector<Node*> GetChildrenByTag(Node& node, std::string_view tag) {
    return GetChildrenBFS(node, [tag](const Node& each) { return each.activeInHierarchy() && each.tag == tag; });
}

Node* GetChildByTag(Node& node, std::string_view tag) {
    const std::vector<Node*> found = GetChildrenByTag(node, tag);
    return found.empty() ? nullptr : found.front();
}

void DestroyChildren(Node& node, bool immediate, bool detachAll) {
    // Backwards, because detaching shortens the list: going forwards, the removal of child 0 would
    // move child 1 into its place and the loop would miss it.
    for (int index = node.ChildCount() - 1; index >= 0; --index) {
        Node& child = node.Child(index);
        if (immediate) child.SetActive(false);
        // Moving the child to the scene takes it out of `node` right away, so that `ChildCount` no
        // longer includes it. Without this it stays attached until it is destroyed.
        if (immediate || detachAll) child.SetParent(World::Current().ActiveScene());
        child.Destroy();
    }
}

}  // namespace BehaviourExtensions

namespace TransformExtensions {

std::vector<Node*> FindChildren(const Node& node, std::string_view containsName) {
    return ChildrenWhere(node, [=](const Node& child) { return child.name.find(containsName) != std::string::npos; });
}

std::vector<Node*> GetActiveChildren(const Node& node) {
    return ChildrenWhere(node, [](const Node& child) { return child.activeSelf(); });
}

Node* GetFirstChild(const Node& node) { return node.ChildCount() > 0 ? &node.Child(0) : nullptr; }

// `offset` counts back from the end: of three children, 1 gives the middle one. It must be less
// than the number of children, as just the empty case is checked.
Node* GetLastChild(const Node& node, int offset) {
    return node.ChildCount() > 0 ? &node.Child(node.ChildCount() - 1 - offset) : nullptr;
}

// A node at the top of its scene gives false, even if it comes last there.
bool IsLastChild(const Node& node) { return !IsSceneOrRoot(node.parent()) && GetLastChild(*node.parent()) == &node; }

// Climbs by recursion and adds names on the way back. For C in B in A at the top of a scene, the
// path is "A/B/C", or "B/C" with `untilParent` "A". If no ancestor has that name, the whole path
// results. The node's own name is never compared.
std::string GetPath(const Node& node, std::string_view untilParent) {
    const Node* parent = node.parent();
    if (IsSceneOrRoot(parent) || (!untilParent.empty() && parent->name == untilParent)) return node.name;
    return GetPath(*parent, untilParent) + '/' + node.name;
}

void SetPositionWithoutModifyingChildren(Node& node, Vec2 position) {
    // Must be read before the move, which carries the children along. They are put back by index,
    // so their order must not change in between.
    const std::vector<Vec2> places = GetChildrenPosition(node);
    node.SetWorldPosition(position);
    for (int index = 0; index < node.ChildCount(); ++index) node.Child(index).SetWorldPosition(places[index]);
}

void SetActiveChild(const Node& node, std::string_view path, bool active) {
    // A path that leads nowhere is ignored.
    if (Node* child = node.Find(path)) child->SetActive(active);
}

void SetActiveChildren(const Node& node, bool active) {
    for (Node* child : node.Children()) child->SetActive(active);
}

bool IsAllChildrenActive(const Node& node, const std::vector<std::string>& paths) {
    return AllHaveActivity(node, paths, true);
}

bool IsAllChildrenDeactived(const Node& node, const std::vector<std::string>& paths) {
    return AllHaveActivity(node, paths, false);
}

std::vector<Vec2> ToPositionList(const std::vector<Node*>& nodes, Vec2 offset) {
    return Collect<Vec2>(nodes, [offset](const Node* node) { return node->WorldPosition() + offset; });
}

std::vector<float> ToRotationArray(const std::vector<Node*>& nodes) { return Collect<float>(nodes, &Node::rotation); }
std::vector<std::string> ToNameArray(const std::vector<Node*>& nodes) {
    return Collect<std::string>(nodes, &Node::name);
}

}  // namespace TransformExtensions

namespace RectSizeExtensions {

void ChangeSizeOverTime(Component& owner, Node& rect, Vec2 finalSize, float time) {
    // The routine belongs to `owner`, not to the node that it resizes.
    owner.StartRoutine(ChangingSize(rect, finalSize, time));
}

Vec2 ClampPosition(Vec2 position, const Rect& area) {
    // The area's `min` must not exceed its `max` on either axis, as `std::clamp` requires.
    return {std::clamp(position.x, area.min.x, area.max.x), std::clamp(position.y, area.min.y, area.max.y)};
}

// The four setters work from the size and pivot at the time of the call, so set those first. For
// 100 by 40 with a central pivot, putting the lower left corner at (0, 0) gives position (50, 20),
// and the upper left one (50, -20).
void SetBottomLeftPosition(Node& rect, Vec2 point) { PlaceCorner(rect, {0, 0}, point); }
void SetTopLeftPosition(Node& rect, Vec2 point) { PlaceCorner(rect, {0, 1}, point); }
void SetBottomRightPosition(Node& rect, Vec2 point) { PlaceCorner(rect, {1, 0}, point); }
void SetRightTopPosition(Node& rect, Vec2 point) { PlaceCorner(rect, {1, 1}, point); }

}  // namespace RectSizeExtensions
}  // namespace vorandel
