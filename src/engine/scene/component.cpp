/*
 * Drives a component's hooks and the tasks it has waiting. Synchronize compares the wanted state
 * with the flags and runs the hooks that are due, while Retire runs the closing ones. Routines and
 * delayed calls share one path: both become a Task that Launch records in tasks_ and passes to the
 * scheduler, and the kind of the task tells them apart when they are stopped.
 */
#include "engine/scene/component.h"

#include "engine/core/debug_log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace vorandel {
namespace {

// The action is taken by value so that the coroutine's frame owns it during the wait.
Routine CallLater(double seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallRepeatedly(double firstAfter, double period, Action action) {
    // Counted from the first call, so that rounding to steps doesn't add up.
    for (double due = Time::Now() + firstAfter;; due += period) {
        // Waits for a point in time, not a span: from 10, with a first delay of 1 and a period of
        // 0.5, the calls are due at 11, 11.5 and 12.
        co_await Wait(Wait::Kind::GameTime, due);
        action();
    }
}

std::shared_ptr<Task> MakeTask(Task::Kind kind, std::string name) {
    return std::make_shared<Task>(Task{.kind = kind, .name = std::move(name)});
}

bool IsRoutine(const Task& task) { return task.kind == Task::Kind::Routine; }

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) node_->NoteChange();
    Synchronize();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_->activeInHierarchy(); }

void Component::DestroyComponent() { World::Current().doomedComponents_.emplace_back(this); }

void Component::Synchronize() {
    // The order of the test leaves created_ alone on an inactive node. The flag is set before the
    // hook runs, so a hook that leads back here can't cause a second OnCreate.
    if (node_->activeInHierarchy() && !std::exchange(created_, true)) OnCreate();
    // Asked after OnCreate, which may itself have changed `enabled`.
    if (running_ == IsActiveAndEnabled()) return;
    running_ = !running_;
    if (!running_) return OnDisable();
    World::Current().Enlist(*this);
    OnEnable();
}

void Component::Retire() {
    // The flags are cleared first, so retiring twice repeats no hook, and a component that was
    // never created gets no OnDestroy.
    if (std::exchange(running_, false)) OnDisable();
    if (std::exchange(created_, false)) OnDestroy();
    // Comes last, to catch tasks that the closing hooks have launched.
    StopWhere([](const Task&) { return true; });
}

RoutineHandle Component::Launch(std::shared_ptr<Task> task, Routine routine) {
    // The list holds weak pointers; finished tasks are swept out here, or it would grow with each
    // launch.
    std::erase_if(tasks_, [](const auto& earlier) { return earlier.expired(); });
    // Recorded before the start, because a routine's first step runs at once and may want to stop
    // itself by name.
    tasks_.push_back(task);
    World::Current().scheduler_->Start(task, std::move(routine));
    return RoutineHandle(task);
}

template <class Predicate>
void Component::StopWhere(Predicate matches) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (const auto task = tasks_[i].lock(); task && matches(*task)) task->Stop();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (node_->activeInHierarchy()) return Launch(MakeTask(Task::Kind::Routine, std::move(name)), std::move(routine));
    DebugPrint("A routine can't start on the inactive object " + node_->name);
    return {};
}

void Component::StopRoutine(std::string_view name) {
    StopWhere([name](const Task& task) { return IsRoutine(task) && task.name == name; });
}

void Component::StopAllRoutines() { StopWhere(IsRoutine); }

RoutineHandle Component::Invoke(std::string name, double seconds, Action action) {
    return Launch(MakeTask(Task::Kind::Call, std::move(name)), CallLater(seconds, std::move(action)));
}

RoutineHandle Component::InvokeRepeating(std::string name, double firstAfter, double period, Action action) {
    return Launch(MakeTask(Task::Kind::RepeatingCall, std::move(name)),
                  CallRepeatedly(firstAfter, period, std::move(action)));
}

void Component::CancelInvoke(std::string_view name) {
    // Names of calls and routines are kept apart: cancelling "blink" leaves a routine called
    // "blink" running.
    StopWhere([name](const Task& task) { return !IsRoutine(task) && task.name == name; });
}

void Component::CancelInvoke() {
    StopWhere([](const Task& task) { return !IsRoutine(task); });
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(tasks_, [name](const auto& weak) {
        const auto task = weak.lock();
        if (!task || task->ended || IsRoutine(*task) || task->name != name) return false;
        // A single call that is being carried out no longer counts as waiting, so its action can
        // check its own name and invoke itself again. A repeating call still counts.
        return task->kind == Task::Kind::RepeatingCall || !task->executing;
    });
}

}  // namespace vorandel
