// Timed and conditional actions on a component, and lookups below a node. An action that is waiting is dropped for good
// when the component's node is deactivated or destroyed. Any action may be empty.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vorandel {
inline namespace BehaviourExtensions {

using Condition = std::function<bool()>;

// After `time` seconds of game time, or of real time; at once when `time` is 0; never on an inactive node.
void ExecuteIn(Component& me, float time, Action action, bool useRealtime = false);

// Tests `onUntil` at once and then at the end of each step. When it holds, runs `onCompleteUntil`; when instead more
// than `onMaxTimer` seconds of game time have passed (0 is no limit), runs `onMaxTime`; after either, `onFinish`.
Routine ExecutingUntil(Condition onUntil, Action onCompleteUntil = {}, float onMaxTimer = 0, Action onMaxTime = {},
                       Action onFinish = {});
// Starts that routine on `owner`.
void ExecuteUntil(Component& owner, Condition onUntil, Action onCompleteUntil = {}, float onMaxTimer = 0,
                  Action onMaxTime = {}, Action onFinish = {});

// None, with a log line, when there is no such child.
Node* GetChildAt(const Node& node, int index);

template <class T>
T* GetComponentChild(const Node& node, int index) {
    const Node* child = GetChildAt(node, index);
    return child ? child->Get<T>() : nullptr;
}

// On the node and below it, depth first, those whose node has exactly that name.
template <class T>
std::vector<T*> GetComponentsInChildrenByName(const Node& node, std::string_view name, bool includeInactive = false) {
    std::vector<T*> found = node.GetAllInChildren<T>(includeInactive);
    std::erase_if(found, [name](const T* component) { return component->node().name != name; });
    return found;
}

template <class T>
T* GetComponentInChildrenByName(const Node& node, std::string_view name, bool includeInactive = false) {
    const std::vector<T*> found = GetComponentsInChildrenByName<T>(node, name, includeInactive);
    return found.empty() ? nullptr : found.front();
}

// The same two from a component, for which an empty name matches every node.
template <class T>
std::vector<T*> GetComponentsInChildByName(const Component& from, std::string_view name, bool includeInactive = false) {
    return name.empty() ? from.node().GetAllInChildren<T>(includeInactive)
                        : GetComponentsInChildrenByName<T>(from.node(), name, includeInactive);
}

template <class T>
T* GetComponentInChildByName(const Component& from, std::string_view name, bool includeInactive = false) {
    const std::vector<T*> found = GetComponentsInChildByName<T>(from, name, includeInactive);
    return found.empty() ? nullptr : found.front();
}

// The `T` of each node that has one.
template <class T>
std::vector<T*> ToComponents(const std::vector<Node*>& nodes) {
    std::vector<T*> found;
    for (const Node* node : nodes) {
        if (T* component = node->Get<T>()) found.push_back(component);
    }
    return found;
}

// The node and all below it, inactive ones too, breadth first. What lies below a node that `include` refuses is still
// visited.
std::vector<Node*> GetChildrenBFS(Node& root, const std::function<bool(const Node&)>& include = {});

template <class T>
std::vector<T*> GetComponentsInChildrenBFS(Node& root) {
    return ToComponents<T>(GetChildrenBFS(root));
}

}  // namespace BehaviourExtensions

// A wait on the clock of the caller's choice.
inline Wait SecondsOf(float seconds, bool useRealtime) { return useRealtime ? RealSeconds(seconds) : Seconds(seconds); }

inline void RunIfSet(const Action& action) {
    if (action) action();
}

}  // namespace vorandel
