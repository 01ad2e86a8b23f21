#include "engine/draw/loader.h"

#include <sched.h>

namespace vorandel {

Loader::~Loader() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Loader::Add(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(job), Clock::now()});
        if (threads_.empty()) {
            for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Work(); });
        }
    }
    wake_.notify_one();
}

bool Loader::RunOneIfStalled() {
    std::unique_lock lock(mutex_);
    if (waiting_.empty() || Clock::now() - std::max(lastTaken_, waiting_.front().since) < stall_) return false;
    std::function<void()> job = std::move(waiting_.front().job);
    waiting_.pop_front();
    Finish(lock, std::move(job));
    return true;
}

// Runs the job without the lock, and counts it while it runs.
void Loader::Finish(std::unique_lock<std::mutex>& lock, std::function<void()> job) {
    ++running_;
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    --running_;
}

void Loader::DropWaiting() {
    std::deque<Waiting> dropped;
    const std::lock_guard lock(mutex_);
    dropped.swap(waiting_);
}

bool Loader::Busy() {
    const std::lock_guard lock(mutex_);
    return running_ > 0 || !waiting_.empty();
}

void Loader::Work() {
    // The picture is filled by the renderer's own threads, one for each core, and a frame waits for the slowest. A
    // loading thread that holds a core while one of them waits makes that frame late: as a pop-up opened, its frames
    // took twice the usual while two loading threads held two of four cores. An idle thread gives way to any other
    // at once (a lower priority doesn't, for threads that wake and sleep within a frame); it has the time that the
    // picture leaves, which is most of a frame once the picture waits for the display.
    const sched_param none{};
    sched_setscheduler(0, SCHED_IDLE, &none);
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        std::function<void()> job = std::move(waiting_.front().job);
        waiting_.pop_front();
        lastTaken_ = Clock::now();
        Finish(lock, std::move(job));
    }
}

}  // namespace vorandel
