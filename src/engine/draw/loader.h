// A few threads that decode pictures and render glyphs for the texture cache, in the order in which they are asked
// for, so that the game's thread only has to put them on the target.
#pragma once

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
    // Threads start with the first job.
    explicit Loader(int threads) : threadCount_(threads) {}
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

    // Their futures report a broken promise.
    void DropWaiting();
    // Jobs waiting or running.
    bool Busy();

private:
    void Add(std::function<void()> job);
    void Work();

    int threadCount_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vorandel
