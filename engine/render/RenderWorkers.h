#pragma once
// A small fixed pool that splits one camera pass into bands of rows. The calling thread works
// too and returns when every job is done. Each thread has a fixed worker index, so per-worker
// scratch (a rasteriser) needs no locking. Worker k first takes the k-th run of the jobs in
// order, so from one pass to the next the same rows stay in the same core's cache; a worker that
// runs out takes jobs from the end of another's run. A smaller count parks the threads beyond it
// until a larger one wakes them: resizing starts no thread that already ran, so the pool keeps the
// cores the scheduler has spread it over.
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
    void Work(int worker);

    std::mutex mutex_;
    std::condition_variable wake_, done_, park_;
    std::vector<std::thread> threads_;
    int count_ = 0;  // threads drawing, the caller included; threads_ may hold more, parked
    uint64_t generation_ = 0;
    bool stop_ = false;
    JobFn fn_ = nullptr;
    void* context_ = nullptr;
    std::vector<int> next_, end_;  // per worker: its run's unclaimed jobs are next_ .. end_ - 1
    int left_ = 0;                 // jobs not yet claimed
    int busy_ = 0;
};

}  // namespace engine
