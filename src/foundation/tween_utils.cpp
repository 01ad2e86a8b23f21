/*
 * Waits for a node's tweens by checking once a frame, and can run an action afterwards.
 */
#include "foundation/tween_utils.h"

#include "foundation/behaviour_extensions.h"

namespace vorandel::TweenUtils {
namespace {

// A node that is destroyed meanwhile ends the wait too, so the action still follows.
Routine ExecutingOnCompleteTween(Handle<Node> node, Action oncomplete, std::string name) {
    co_await WaitingTween(node, name);
    RunIfSet(oncomplete);
}

}  // namespace

Routine WaitingTween(Handle<Node> node, std::string name) {
    while (IsTween(node, name)) co_await NextFrame();
}

void ExecuteOnCompleteTween(Component& owner, Node& node, Action oncomplete, std::string name) {
    owner.StartRoutine(ExecutingOnCompleteTween(node, std::move(oncomplete), std::move(name)));
}

}  // namespace vorandel::TweenUtils
