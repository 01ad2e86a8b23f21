/*
 * Runs a task's innermost routine until it waits or the stack empties, and parks a waiting task in
 * `waiting_`. Two passes over that list, one for due waits and one for the end of the frame, pick
 * tasks and run them the same way. A task leaves its slot before it runs and is appended again if
 * it waits once more.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace vorandel {
namespace {

// Durations come in single precision: without this, 0.05 s would be a hair more than three steps and last four.
constexpr double kToleranceSeconds = 1e-4;

}  // namespace

void Task::Stop() {
    ended = true;
    // A frame can't be destroyed under its own feet; the scheduler comes back for it.
    if (executing) return;
    while (!stack.empty()) stack.pop_back();
}

void Scheduler::Start(const std::shared_ptr<Task>& task, Routine routine) {
    task->stack.push_back({std::move(routine), Time::StepCount()});
    Resume(task);
}

void Scheduler::Resume(const std::shared_ptr<Task>& task) {
    const std::int64_t step = Time::StepCount();
    task->executing = true;
    while (!task->ended) {
        const std::size_t depth = task->stack.size();
        const Routine::Frame frame = task->stack.back().routine.frame_;
        frame.promise().task = task.get();
        frame.resume();
        if (const std::exception_ptr failure = frame.promise().failure) {
            task->ended = true;
            std::rethrow_exception(failure);
        }
        // A deeper stack means that the frame awaited a child, whose first step runs now.
        if (task->stack.size() > depth) continue;
        if (!frame.done()) break;

        const bool tookNoTime = task->stack.back().startStep == step;
        task->stack.pop_back();
        if (task->stack.empty()) task->ended = true;
        // A child started and finished in step 10 lets its parent go on in step 11; one that
        // finishes in step 12 lets it go on within step 12.
        if (tookNoTime) {
            task->wait = NextFrame();
            break;
        }
    }
    task->executing = false;
    // Also frees the frames of a task that stopped itself while executing.
    if (task->ended) return task->Stop();
    task->waitStep = step;
    waiting_.push_back(task);
}

template <class Predicate>
void Scheduler::ResumeWhere(Predicate isDue) {
    // Whatever begins to wait during this pass is appended, and left for a later one.
    for (std::size_t i = 0, count = waiting_.size(); i < count; ++i) {
        if (!waiting_[i] || waiting_[i]->ended || !isDue(*waiting_[i])) continue;
        // Emptying the slot first matters because `Resume` may append to `waiting_` and reallocate
        // it; the temporary keeps the task alive meanwhile.
        Resume(std::exchange(waiting_[i], nullptr));
    }
    std::erase_if(waiting_, [](const auto& task) { return !task || task->ended; });
}

void Scheduler::ResumeDue() {
    const std::int64_t step = Time::StepCount();
    const double gameTime = Time::Now() + kToleranceSeconds;
    const double realTime = Time::RealNow() + kToleranceSeconds;
    ResumeWhere([&](const Task& task) {
        // A wait begun earlier in this step, say by an update hook, holds until the next one, even
        // for zero seconds.
        if (task.waitStep == step) return false;
        switch (task.wait.kind_) {
            case Wait::Kind::GameTime: return gameTime >= task.wait.until_;
            case Wait::Kind::RealTime: return realTime >= task.wait.until_;
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::Condition: return task.wait.condition_();
            case Wait::Kind::EndOfFrame: break;
        }
        return false;
    });
}

void Scheduler::ResumeEndOfFrame() {
    // Without a step check, a wait begun earlier in this step ends in it.
    ResumeWhere([](const Task& task) { return task.wait.kind_ == Wait::Kind::EndOfFrame; });
}

std::size_t Scheduler::WaitingCount() const {
    return std::ranges::count_if(waiting_, [](const auto& task) { return task && !task->ended; });
}

}  // namespace vorandel
