// Timed helpers that the game no longer calls.
#pragma once

#include "foundation/behaviour_extensions.h"

namespace vorandel {
inline namespace BehaviourExtensions {

// What ExecutingEach does and when. Any action may be empty.
struct Repetition {
    float step = 0;     // seconds between updates; 0 is every frame
    float delay = 0;    // before the first update, always in real time; 0 is one frame
    float maxTime = 0;  // 0 is no limit
    bool useRealtime = false;
    Action OnEnter;
    Action OnUpdate;
    Condition ExitCondition;  // tested before each update
    Action OnExitCondition;
    Action OnExitMaxTime;
    Action OnExit;  // after either of the two above
};

Routine ExecutingEach(Repetition repetition);
RoutineHandle ExecuteEach(Component& owner, Repetition repetition);

// Despite its name, at the end of the current frame.
void ExecuteNextFrame(Component& me, Action action);

void SetActiveIn(Component& me, float time, bool on, Node& target);
// One child after another, the first at once.
void SetActiveChildsIn(Component& owner, const Node& parent, float deltaTime, bool on);

}  // namespace BehaviourExtensions
}  // namespace vorandel
