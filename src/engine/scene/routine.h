// A routine is a coroutine that reads like the sequence the player sees. Calling one only makes it: it runs once it is
// given to `Component::StartRoutine` or awaited by another routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vorandel {

struct Task;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Task* task = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // `co_await Child()` runs the child's first step at once and lasts until it ends, a step at least.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame parent);
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// What a routine can `co_await`; the functions below make one.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, Condition };

    explicit Wait(Kind kind, double until = 0, std::function<bool()> condition = {})
        : kind_(kind), until_(until), condition_(std::move(condition)) {}

    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    Kind kind_;
    double until_;
    std::function<bool()> condition_;
};

// Game time. A wait shorter than a step lasts a step.
Wait Seconds(double seconds);
// Goes on at time scale 0.
Wait RealSeconds(double seconds);
Wait NextFrame();
// The end of this step, before destruction and scene changes.
Wait EndOfFrame();
// Tested at once, and then once a step: a condition that is already met doesn't wait at all.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

// A started routine or a delayed call. Dropping the handle doesn't stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    // Harmless when it has ended. A routine that stops itself goes on to its next wait.
    void Stop() const;

    // `co_await other.StartRoutine(...)` lasts until that routine ends or is stopped, a step at least.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<Task> task_;
};

}  // namespace vorandel
