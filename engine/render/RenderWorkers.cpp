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
    RenderWorkers& w = Get();
    w.Stop();
    w.Start(threads);
}

void RenderWorkers::Start(int threads) {
    if (threads <= 0)
        threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    count_ = threads;
    stop_ = false;
    for (int i = 1; i < threads; ++i) threads_.emplace_back([this, i] { Loop(i); });
}

void RenderWorkers::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    count_ = 0;
}

void RenderWorkers::Work(int worker) {
    for (;;) {
        int job;
        {
            std::lock_guard lock(mutex_);
            if (next_ >= jobs_) return;
            job = next_++;
        }
        fn_(context_, job, worker);
    }
}

void RenderWorkers::Loop(int worker) {
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            ++busy_;
        }
        Work(worker);
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_all();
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
        w.jobs_ = jobs;
        w.next_ = 0;
        ++w.generation_;
    }
    w.wake_.notify_all();
    w.Work(0);
    std::unique_lock lock(w.mutex_);
    w.done_.wait(lock, [&] { return w.next_ >= w.jobs_ && w.busy_ == 0; });
}

}  // namespace engine
