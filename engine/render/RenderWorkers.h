#pragma once
// A small fixed pool that splits one camera pass into bands of rows. The calling thread works
// too and returns when every job is done. Each thread has a fixed worker index, so per-worker
// scratch (a rasteriser) needs no locking. Jobs are claimed in order from one counter, without a
// lock, and the threads sleep on the pass number between passes, so starting a pass wakes them
// with one call and no thread waits on another to claim. A smaller count parks the threads beyond
// it until a larger one wakes them: resizing starts no thread that already ran, so the pool keeps
// the cores the scheduler has spread it over.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RenderWorkers {
public:
    using JobFn = void (*)(void* context, int job, int worker);

    // Threads in all, the caller included (1 runs everything inline).
    static int Count();
    // Changes the pool size; 0 picks one from the hardware (at most 8).
    static void SetCount(int threads);
    static void Run(int jobs, JobFn fn, void* context);

private:
    RenderWorkers() = default;
    ~RenderWorkers();
    static RenderWorkers& Get();
    void Start(int threads);
    void Stop();
    void Loop(int worker);
    // Claims and runs jobs of the given pass until it has none left (or a later pass began).
    void Work(int worker, uint32_t pass);

    std::mutex mutex_;  // resizing, parking and stopping
    std::condition_variable park_;
    std::vector<std::thread> threads_;
    // Threads drawing, the caller included; threads_ may hold more, parked. Changed between passes.
    std::atomic<int> count_{0};
    std::atomic<bool> stop_{false};
    uint32_t passes_ = 0;  // passes run (the caller's own count)
    // The pass being run, in the high half, and its next unclaimed job in the low half. A pass
    // ends only once all its jobs are done, so a claim that finds its pass here still owns the
    // pass's function and context.
    std::atomic<uint64_t> ticket_{0};
    static constexpr uint64_t kClosed = 0xFFFFFFFFu;  // a ticket's job while its pass is set up
    std::atomic<uint32_t> wake_{0};  // the latest pass, which idle threads sleep on
    std::atomic<JobFn> fn_{nullptr};
    std::atomic<void*> context_{nullptr};
    std::atomic<int> jobs_{0};
    std::atomic<int> finished_{0};  // jobs of the pass done
};

}  // namespace engine
