#pragma once
// A small fixed pool that splits one camera pass into bands of rows. The calling thread works
// too and returns when every job is done. Jobs are picked dynamically; each thread has a fixed
// worker index, so per-worker scratch (a rasteriser) needs no locking.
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
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    int count_ = 0;
    uint64_t generation_ = 0;
    bool stop_ = false;
    JobFn fn_ = nullptr;
    void* context_ = nullptr;
    int jobs_ = 0;
    int next_ = 0;
    int busy_ = 0;
};

}  // namespace engine
