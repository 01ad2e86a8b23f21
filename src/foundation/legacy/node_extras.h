// Lookups in the scene's tree, and small changes to it, that the game no longer calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/behaviour_extensions.h"

namespace vorandel {

inline namespace BehaviourExtensions {

template <class T>
T* GetComponentInChildByPath(const Node& node, std::string_view path) {
    const Node* child = node.Find(path);
    return child ? child->Get<T>() : nullptr;
}

// Of the direct children alone, inactive ones too.
template <class T>
std::vector<T*> GetComponentsInChildrenOnly(const Node& node) {
    return ToComponents<T>(node.Children());
}

template <class T>
T* GetComponentInChildrenOnly(const Node& node) {
    const std::vector<T*> found = GetComponentsInChildrenOnly<T>(node);
    return found.empty() ? nullptr : found.front();
}

// Among the node and what is below it, the active ones.
std::vector<Node*> GetChildrenByTag(Node& node, std::string_view tag);
Node* GetChildByTag(Node& node, std::string_view tag);

// A new child with a new `T`, named after the class unless a name is given.
template <class T>
T& SpawnChildComponent(Node& parent, std::string_view name = {}, bool firstChild = false, bool active = true) {
    Node& child = parent.AddChild(name.empty() ? SimpleTypeName(typeid(T)) : std::string(name));
    if (firstChild) child.SetSiblingIndex(0);
    T& component = child.Add<T>();
    child.SetActive(active);
    return component;
}

template <class T>
T& GetOrSpawnChildComponent(const Component& from, bool includeInactive, std::string_view name = {}) {
    T* found = GetComponentInChildByName<T>(from, name, includeInactive);
    return found ? *found : SpawnChildComponent<T>(from.node(), name);
}

// The children go at the end of the step. With `detachAll` they leave the node at once, and with `immediate` they also
// stop at once.
void DestroyChildren(Node& node, bool immediate = false, bool detachAll = true);

}  // namespace BehaviourExtensions

namespace TransformExtensions {

// The direct children whose name contains the text.
std::vector<Node*> FindChildren(const Node& node, std::string_view containsName);
std::vector<Node*> GetActiveChildren(const Node& node);
Node* GetFirstChild(const Node& node);
Node* GetLastChild(const Node& node, int offset = 0);
bool IsLastChild(const Node& node);

// The names from the top of its scene, or from below the nearest ancestor named `untilParent`, joined by "/".
std::string GetPath(const Node& node, std::string_view untilParent = {});

// Moves the node to a world position and leaves its children where they are.
void SetPositionWithoutModifyingChildren(Node& node, Vec2 position);

void SetActiveChild(const Node& node, std::string_view path, bool active);
void SetActiveChildren(const Node& node, bool active);
// A path that leads nowhere makes either false.
bool IsAllChildrenActive(const Node& node, const std::vector<std::string>& paths);
bool IsAllChildrenDeactived(const Node& node, const std::vector<std::string>& paths);

// Positions are in the world.
std::vector<Vec2> ToPositionList(const std::vector<Node*>& nodes, Vec2 offset = {});
inline std::vector<Vec2> GetChildrenPosition(const Node& node) { return ToPositionList(node.Children()); }
std::vector<float> ToRotationArray(const std::vector<Node*>& nodes);
std::vector<std::string> ToNameArray(const std::vector<Node*>& nodes);

template <class T>
std::vector<Node*> ToSceneObjects(const std::vector<T*>& components) {
    std::vector<Node*> nodes;
    for (const T* component : components) nodes.push_back(&component->node());
    return nodes;
}

// Every `T` on the node itself, at the end of the step.
template <class T>
void DestroyComponents(const Node& node) {
    for (T* component : node.GetAllInChildren<T>()) {
        if (&component->node() == &node) component->DestroyComponent();
    }
}

}  // namespace TransformExtensions

namespace RectSizeExtensions {

// A rectangle always grows and shrinks about its pivot.
inline Vec2 GetSize(const Node& rect) { return rect.size; }
inline float GetWidth(const Node& rect) { return rect.size.x; }
inline float GetHeight(const Node& rect) { return rect.size.y; }
inline void SetSize(Node& rect, Vec2 newSize) { rect.size = newSize; }
inline void SetHeight(Node& rect, float height) { rect.size.y = height; }
inline void SetWidth(Node& rect, float width) { rect.size.x = width; }
inline void MultiplyHeight(Node& rect, float factor) { rect.size.y *= factor; }
void ChangeSizeOverTime(Component& owner, Node& rect, Vec2 finalSize, float time);

inline Vec2 WorldToUI(const Node& canvas, Vec2 world) { return canvas.ToLocal(world); }
// The nearest point of the area.
Vec2 ClampPosition(Vec2 position, const Rect& area);

// Each moves the node so that the named corner lies at a point of its parent.
void SetBottomLeftPosition(Node& rect, Vec2 point);
void SetTopLeftPosition(Node& rect, Vec2 point);
void SetBottomRightPosition(Node& rect, Vec2 point);
void SetRightTopPosition(Node& rect, Vec2 point);

}  // namespace RectSizeExtensions
}  // namespace vorandel
