// Questions about a node's tweens, and waits for them. An empty name stands for any tween.
#pragma once

#include <string>
#include <string_view>

#include "engine/motion/tween.h"

namespace vorandel::TweenUtils {

// False for a node that is gone.
inline bool IsTween(Handle<Node> node, std::string_view name = {}) { return node && tween::Count(*node, name) > 0; }
inline bool HasTween(Handle<Node> node, std::string_view name = {}) { return IsTween(node, name); }
inline int GetTweens(const Node& node) { return tween::Count(node); }
inline void RemoveTweens(Node& node, std::string_view name = {}) { tween::Stop(node, name); }

Routine WaitingTween(Handle<Node> node, std::string name = {});
void ExecuteOnCompleteTween(Component& owner, Node& node, Action oncomplete, std::string name = {});

}  // namespace vorandel::TweenUtils
