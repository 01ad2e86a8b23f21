/*
 * Runs actions later, as routines started on a component, and finds nodes below another. The
 * Execute functions check or pack their arguments and leave the waiting to a coroutine.
 */
#include "foundation/behaviour_extensions.h"

#include "engine/core/debug_log.h"

namespace vorandel {
inline namespace BehaviourExtensions {
namespace {

// Takes its action by value, since the coroutine outlives the caller's arguments.
Routine ExecutingIn(float time, Action action, bool useRealtime) {
    co_await SecondsOf(time, useRealtime);
    action();
}

}  // namespace

void ExecuteIn(Component& me, float time, Action action, bool useRealtime) {
    if (!action || !me.node().activeSelf()) return;
    // Runs before the call returns, without starting a routine.
    if (time == 0) return action();
    me.StartRoutine(ExecutingIn(time, std::move(action), useRealtime));
}

Routine ExecutingUntil(Condition onUntil, Action onCompleteUntil, float onMaxTimer, Action onMaxTime, Action onFinish) {
    const double deadline = Time::Now() + onMaxTimer;
    while (true) {
        // Tested before the deadline, so a condition that comes true late still counts as
        // completion. An empty condition never holds; only a time limit ends that wait.
        if (onUntil && onUntil()) {
            RunIfSet(onCompleteUntil);
            break;
        }
        if (onMaxTimer > 0 && Time::Now() > deadline) {
            RunIfSet(onMaxTime);
            break;
        }
        co_await EndOfFrame();
    }
    RunIfSet(onFinish);
}

void ExecuteUntil(Component& owner, Condition onUntil, Action onCompleteUntil, float onMaxTimer, Action onMaxTime,
                  Action onFinish) {
    owner.StartRoutine(ExecutingUntil(std::move(onUntil), std::move(onCompleteUntil), onMaxTimer, std::move(onMaxTime),
                                      std::move(onFinish)));
}

Node* GetChildAt(const Node& node, int index) {
    if (index >= 0 && index < node.ChildCount()) return &node.Child(index);
    DebugPrint(index < 0 ? "___negative index not allowed" : "___index out of bounds not allowed");
    return nullptr;
}

std::vector<Node*> GetChildrenBFS(Node& root, const std::function<bool(const Node&)>& include) {
    std::vector<Node*> nodes = {&root};
    // The result doubles as the queue. Indices are used because push_back may move the elements.
    // Root A with children B and C, and D below B, gives A, B, C, D.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        for (Node* child : nodes[next]->Children()) nodes.push_back(child);
    }
    if (include) std::erase_if(nodes, [&](const Node* node) { return !include(*node); });
    return nodes;
}

}  // namespace BehaviourExtensions
}  // namespace vorandel
