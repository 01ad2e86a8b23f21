// A few threads that decode pictures and render glyphs for the texture cache, in the order in which they are asked
// for, so that the game's thread only has to put them on the target.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace vorandel {

class Loader {
public:
    using Clock = std::chrono::steady_clock;

    // The threads give way to every other, so on a machine that other work keeps busy they may get no time at all.
    // After this long without starting a job while one waits, the one who asks takes its turn (`RunOneIfStalled`).
    static constexpr std::chrono::milliseconds kStall{100};

    // Threads start with the first job.
    explicit Loader(int threads, Clock::duration stall = kStall) : threadCount_(threads), stall_(stall) {}
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    // Waits for the jobs that are running; those still waiting are dropped.
    ~Loader();

    // The job must touch nothing of the application's. What it throws comes out of the future.
    template <class Job>
    std::future<std::invoke_result_t<Job>> Run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        Add([task] { (*task)(); });
        return result;
    }

    // Runs the job that has waited longest, here, when the threads have started none for the stall's length while it
    // waited. False when there was none to run.
    bool RunOneIfStalled();
    // Their futures report a broken promise.
    void DropWaiting();
    // Jobs waiting or running.
    bool Busy();

private:
    struct Waiting {
        std::function<void()> job;
        Clock::time_point since;
    };

    void Add(std::function<void()> job);
    void Work();
    void Finish(std::unique_lock<std::mutex>& lock, std::function<void()> job);

    int threadCount_;
    Clock::duration stall_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Waiting> waiting_;
    // When one of the threads last took a job.
    Clock::time_point lastTaken_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vorandel
