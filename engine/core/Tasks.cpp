/*
 * Runs queued functions on a shared pool of worker threads. Enqueue wraps a task's work and
 * completion into one job; the worker does the work, then posts the completion to the App, or
 * marks the task done itself if there was no App at queueing time. Awaiting a task polls IsDone
 * through the routine scheduler.
 */
#include "engine/core/Tasks.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/App.h"

namespace engine {

WaitAwaiter TaskBase::operator co_await() const {
    // Captures this, so the task must outlive the wait.
    return Wait::Until([this] { return IsDone(); });
}

namespace {
class Pool {
public:
    Pool() {
        // Half the hardware threads, kept within 2 to 4: 6 gives 3, 16 gives 4, and an unknown
        // count of 0 gives 2.
        int n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4);
        for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Loop(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void Push(std::function<void()> job) {
        {
            std::lock_guard lock(m_);
            jobs_.push_back(std::move(job));
            // Counts queued and running jobs alike, so WaitIdle also waits for jobs already taken
            // off the queue.
            ++pending_;
        }
        cv_.notify_one();
    }
    void WaitIdle() {
        std::unique_lock lock(m_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }
    int Count() const { return static_cast<int>(threads_.size()); }

private:
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_);
                cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                // Stopping waits for an empty queue, so jobs already pushed still run before the
                // threads are joined.
                if (stop_ && jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs without the lock, so other workers can take jobs and a job can push new ones.
            job();
            {
                std::lock_guard lock(m_);
                --pending_;
            }
            idle_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable cv_, idle_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    int pending_ = 0;
    bool stop_ = false;
};

Pool& GetPool() {
    static Pool p;
    return p;
}
}  // namespace

void Tasks::Enqueue(std::function<void()> work, std::function<void()> markDone, std::function<void()> onDone) {
    App* app = App::Current();
    GetPool().Push([app, work = std::move(work), markDone = std::move(markDone), onDone = std::move(onDone)] {
        work();
        // Completion is published on the main thread so results are only ever seen there.
        if (app) {
            app->Post([markDone, onDone] {
                markDone();
                if (onDone) onDone();
            });
        } else {
            markDone();
        }
    });
}

int Tasks::WorkerCount() { return GetPool().Count(); }

// Returns once the work has run; completions posted to the App may still be waiting there.
void Tasks::WaitIdle() { GetPool().WaitIdle(); }

}  // namespace engine
