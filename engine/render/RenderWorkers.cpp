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
    if (w.count_.load(std::memory_order_relaxed) == 0) w.Start(0);
    return w.count_.load(std::memory_order_relaxed);
}

void RenderWorkers::SetCount(int threads) {
    Get().Start(threads);
}

// Runs between passes, on the thread that calls Run.
void RenderWorkers::Start(int threads) {
    if (threads <= 0)
        threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    {
        std::lock_guard lock(mutex_);
        count_.store(threads, std::memory_order_release);
    }
    // Parked threads within the count come back; those now beyond it park at their next wake.
    park_.notify_all();
    for (int i = static_cast<int>(threads_.size()) + 1; i < threads; ++i) threads_.emplace_back([this, i] { Loop(i); });
}

void RenderWorkers::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_.store(true);
    }
    wake_.fetch_add(1);
    wake_.notify_all();
    park_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    count_.store(0);
}

void RenderWorkers::Work(int worker, uint32_t pass) {
    uint64_t t = ticket_.load(std::memory_order_acquire);
    for (;;) {
        if (static_cast<uint32_t>(t >> 32) != pass) return;
        const uint32_t job = static_cast<uint32_t>(t);
        // Read before the claim: should the next pass have begun writing them, the ticket has
        // closed first, and the claim fails.
        const int jobs = jobs_.load(std::memory_order_acquire);
        if (job >= static_cast<uint32_t>(jobs)) return;
        const JobFn fn = fn_.load(std::memory_order_acquire);
        void* const context = context_.load(std::memory_order_acquire);
        // Failing, t holds the ticket as it is now.
        if (!ticket_.compare_exchange_weak(t, t + 1, std::memory_order_acquire, std::memory_order_acquire)) continue;
        fn(context, static_cast<int>(job), worker);
        if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == jobs) finished_.notify_all();
        t = ticket_.load(std::memory_order_acquire);
    }
}

void RenderWorkers::Loop(int worker) {
    uint32_t seen = wake_.load(std::memory_order_acquire);
    for (;;) {
        if (worker >= count_.load(std::memory_order_acquire)) {
            std::unique_lock lock(mutex_);
            park_.wait(lock, [&] { return stop_.load() || worker < count_.load(); });
        }
        if (stop_.load()) return;
        const uint32_t pass = wake_.load(std::memory_order_acquire);
        if (pass == seen) {
            wake_.wait(seen, std::memory_order_acquire);
            continue;
        }
        seen = pass;
        // A pass is published after any resize before it, so this count is the pass's.
        if (worker < count_.load(std::memory_order_acquire)) Work(worker, pass);
    }
}

void RenderWorkers::Run(int jobs, JobFn fn, void* context) {
    RenderWorkers& w = Get();
    if (w.count_.load(std::memory_order_relaxed) == 0) w.Start(0);
    if (jobs <= 0) return;
    if (w.count_.load(std::memory_order_relaxed) == 1 || jobs == 1) {
        for (int j = 0; j < jobs; ++j) fn(context, j, 0);
        return;
    }
    // The last pass is over (every job done), but a late thread may still try to claim one of its
    // jobs: the ticket closes (no job number is that high) before the pass's fields change.
    const uint32_t pass = ++w.passes_;
    w.ticket_.store(static_cast<uint64_t>(pass) << 32 | kClosed, std::memory_order_relaxed);
    w.fn_.store(fn, std::memory_order_release);
    w.context_.store(context, std::memory_order_release);
    w.jobs_.store(jobs, std::memory_order_release);
    w.finished_.store(0, std::memory_order_relaxed);
    w.ticket_.store(static_cast<uint64_t>(pass) << 32, std::memory_order_release);
    w.wake_.store(pass, std::memory_order_release);
    w.wake_.notify_all();
    w.Work(0, pass);
    for (int f = w.finished_.load(std::memory_order_acquire); f != jobs; f = w.finished_.load(std::memory_order_acquire))
        w.finished_.wait(f, std::memory_order_acquire);
}

}  // namespace engine
