/*
 * Awaiting never resumes anything by itself: it records on the running task either a child routine
 * or a `Wait`, and the scheduler acts on that record once the suspended frame has handed control
 * back.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace vorandel {

// The task's stack takes over the child's frame, so stopping the task also destroys the children
// it is waiting on.
void Routine::await_suspend(Frame parent) {
    parent.promise().task->stack.push_back({std::move(*this), Time::StepCount()});
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().task->wait = std::move(*this); }

Wait Seconds(double seconds) { return Wait(Wait::Kind::GameTime, Time::Now() + seconds); }
Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealTime, Time::RealNow() + seconds); }
Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait WaitUntil(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) task->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    // The copied handle refers to the task only weakly, so a task that is already gone counts as
    // ended.
    frame.promise().task->wait = WaitWhile([handle = *this] { return handle.IsRunning(); });
}

}  // namespace vorandel
