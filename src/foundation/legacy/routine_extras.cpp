/*
 * Runs an action later, repeatedly or node by node, on behalf of a component that the caller
 * passes; the coroutines here take their arguments by value because they outlive the call that
 * starts them.
 */
#include "foundation/legacy/routine_extras.h"

namespace vorandel {
inline namespace BehaviourExtensions {
namespace {

Routine ExecutingNextFrame(Action action) {
    co_await EndOfFrame();
    action();
}

Routine SetActivatingGroup(std::vector<Handle<Node>> group, float deltaTime, bool on) {
    for (const Handle<Node>& node : group) {
        // A node may be destroyed during the waits; its turn still takes `deltaTime`.
        if (node) node->SetActive(on);
        co_await Seconds(deltaTime);
    }
}

}  // namespace

Routine ExecutingEach(Repetition repetition) {
    RunIfSet(repetition.OnEnter);
    co_await RealSeconds(repetition.delay);
    const bool everyFrame = repetition.step == 0;
    for (int steps = 0;; ++steps) {
        if (repetition.ExitCondition && repetition.ExitCondition()) {
            RunIfSet(repetition.OnExitCondition);
            break;
        }
        RunIfSet(repetition.OnUpdate);
        const float stepSeconds = everyFrame ? Time::DeltaTime() : repetition.step;
        // With maxTime 1 and step 0.25 the limit is 4, so the loop ends at steps = 5, after the
        // sixth OnUpdate. With step 0 the limit is worked out anew from each frame's length.
        if (repetition.maxTime > 0 && static_cast<float>(steps) > repetition.maxTime / stepSeconds) {
            RunIfSet(repetition.OnExitMaxTime);
            break;
        }
        co_await SecondsOf(repetition.step, everyFrame || repetition.useRealtime);
    }
    RunIfSet(repetition.OnExit);
}

RoutineHandle ExecuteEach(Component& owner, Repetition repetition) {
    return owner.StartRoutine(ExecutingEach(std::move(repetition)));
}

void ExecuteNextFrame(Component& me, Action action) {
    if (action) me.StartRoutine(ExecutingNextFrame(std::move(action)));
}

void SetActiveIn(Component& me, float time, bool on, Node& target) {
    ExecuteIn(me, time, target.Guard([&target, on] { target.SetActive(on); }));
}

void SetActiveChildsIn(Component& owner, const Node& parent, float deltaTime, bool on) {
    const std::vector<Node*> children = parent.Children();
    owner.StartRoutine(SetActivatingGroup({children.begin(), children.end()}, deltaTime, on));
}

}  // namespace BehaviourExtensions
}  // namespace vorandel
