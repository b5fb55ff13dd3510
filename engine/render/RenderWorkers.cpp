/*
 * Runs numbered jobs on the calling thread and pooled threads, one pass at a time. Run deals each
 * worker a contiguous range, bumps the generation to wake the threads and works as index 0 itself.
 * It blocks until the pass is over, so the context may live on the caller's stack. Jobs are
 * claimed under the mutex but executed outside it.
 */
#include "engine/render/RenderWorkers.h"

#include <algorithm>

namespace engine {

RenderWorkers& RenderWorkers::Get() {
    static RenderWorkers w;
    return w;
}

RenderWorkers::~RenderWorkers() {
    Stop();
}

int RenderWorkers::Count() {
    RenderWorkers& w = Get();
    if (w.count_ == 0) w.Start(0);
    return w.count_;
}

void RenderWorkers::SetCount(int threads) {
    Get().Start(threads);
}

// Runs between passes, on the thread that calls Run.
void RenderWorkers::Start(int threads) {
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1; 16 hardware
    // threads give 8.
    if (threads <= 0)
        threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    {
        std::lock_guard lock(mutex_);
        count_ = threads;
        next_.assign(static_cast<size_t>(threads), 0);
        end_.assign(static_cast<size_t>(threads), 0);
    }
    // Threads now beyond the count go to their park, parked ones within it come back.
    wake_.notify_all();
    park_.notify_all();
    // Index 0 is the caller, so threads_[t] has index t + 1: with three threads started, a count
    // of 6 adds 4 and 5.
    for (int i = static_cast<int>(threads_.size()) + 1; i < threads; ++i) threads_.emplace_back([this, i] { Loop(i); });
}

void RenderWorkers::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    park_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    count_ = 0;
}

void RenderWorkers::Work(int worker) {
    for (;;) {
        int job;
        {
            std::lock_guard lock(mutex_);
            if (left_ == 0) return;
            size_t k = static_cast<size_t>(worker);
            if (next_[k] < end_[k]) {
                job = next_[k]++;
            } else {
                while (next_[k] >= end_[k]) k = (k + 1) % next_.size();
                // Taking from the far end leaves the owner its next jobs in order; left_ above
                // zero means the search finds one.
                job = --end_[k];
            }
            --left_;
        }
        fn_(context_, job, worker);
    }
}

void RenderWorkers::Loop(int worker) {
    uint64_t seen = 0;
    bool parked = true;  // a thread starts as a parked one coming back
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (parked) {
                park_.wait(lock, [&] { return stop_ || worker < count_; });
                parked = false;
            }
            wake_.wait(lock, [&] { return stop_ || generation_ != seen || worker >= count_; });
            if (stop_) return;
            // Waiting on park_ instead keeps later passes from rousing this thread.
            if (worker >= count_) {
                parked = true;
                continue;
            }
            seen = generation_;
            ++busy_;
        }
        Work(worker);
        // Only the last worker out wakes Run, which would otherwise wake once per worker.
        bool last;
        {
            std::lock_guard lock(mutex_);
            last = --busy_ == 0 && left_ == 0;
        }
        if (last) done_.notify_one();
    }
}

void RenderWorkers::Run(int jobs, JobFn fn, void* context) {
    RenderWorkers& w = Get();
    if (w.count_ == 0) w.Start(0);
    if (jobs <= 0) return;
    if (w.count_ == 1 || jobs == 1) {
        for (int j = 0; j < jobs; ++j) fn(context, j, 0);
        return;
    }
    {
        std::lock_guard lock(w.mutex_);
        w.fn_ = fn;
        w.context_ = context;
        for (int k = 0; k < w.count_; ++k) {
            // Ten jobs on four workers split into 0-1, 2-4, 5-6 and 7-9.
            w.next_[static_cast<size_t>(k)] = static_cast<int>(static_cast<long long>(jobs) * k / w.count_);
            w.end_[static_cast<size_t>(k)] = static_cast<int>(static_cast<long long>(jobs) * (k + 1) / w.count_);
        }
        w.left_ = jobs;
        ++w.generation_;
    }
    w.wake_.notify_all();
    w.Work(0);
    std::unique_lock lock(w.mutex_);
    // left_ reaches zero when the last job is claimed, not finished; busy_ covers those still
    // running on other threads.
    w.done_.wait(lock, [&] { return w.left_ == 0 && w.busy_ == 0; });
}

}  // namespace engine
