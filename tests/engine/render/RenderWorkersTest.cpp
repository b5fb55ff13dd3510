#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/RenderWorkers.h"

using namespace engine;

namespace {

struct Tally {
    std::vector<std::atomic<int>> runs;
    std::vector<std::atomic<int>> worker;  // which worker ran each job
    explicit Tally(int jobs) : runs(static_cast<size_t>(jobs)), worker(static_cast<size_t>(jobs)) {}
};

}  // namespace

// Whatever the split of jobs among the workers' own runs, and whoever takes jobs from another's,
// every job runs exactly once, on a worker index the pool owns, and Run returns after the last;
// also once the pool has shrunk (its spare threads parked) and grown again.
TEST(RenderWorkersTest, EveryJobRunsOnceWhateverTheSplit) {
    struct Case {
        int threads, jobs;
    };
    const Case cases[] = {{1, 5}, {4, 1}, {4, 3}, {4, 4}, {4, 7}, {8, 16}, {8, 61}, {3, 200}, {6, 50}, {1, 9}, {8, 33}};
    for (const Case& c : cases) {
        RenderWorkers::SetCount(c.threads);
        for (int round = 0; round < 3; ++round) {
            Tally tally(c.jobs);
            RenderWorkers::Run(
                c.jobs,
                [](void* ctx, int job, int worker) {
                    auto& t = *static_cast<Tally*>(ctx);
                    t.runs[static_cast<size_t>(job)].fetch_add(1);
                    t.worker[static_cast<size_t>(job)].store(worker);
                },
                &tally);
            for (int j = 0; j < c.jobs; ++j) {
                ASSERT_EQ(tally.runs[static_cast<size_t>(j)].load(), 1)
                    << c.threads << " threads, " << c.jobs << " jobs: job " << j;
                const int w = tally.worker[static_cast<size_t>(j)].load();
                ASSERT_TRUE(w >= 0 && w < c.threads) << "job " << j << " ran on worker " << w;
            }
        }
    }
    RenderWorkers::SetCount(0);
}

// Passes of a few quick jobs, one right after another, each with a context that dies when Run
// returns: a thread that wakes late must find its pass over and run nothing of it (the address
// sanitiser build sees any job run on a dead context), and each job runs once.
TEST(RenderWorkersTest, AThreadThatWakesLateRunsNothingOfAPassThatEnded) {
    RenderWorkers::SetCount(8);
    for (int pass = 0; pass < 3000; ++pass) {
        const int jobs = 2 + pass % 9;
        auto tally = std::make_unique<Tally>(jobs);
        RenderWorkers::Run(
            jobs,
            [](void* ctx, int job, int) { static_cast<Tally*>(ctx)->runs[static_cast<size_t>(job)].fetch_add(1); },
            tally.get());
        for (int j = 0; j < jobs; ++j) ASSERT_EQ(tally->runs[static_cast<size_t>(j)].load(), 1) << "pass " << pass;
    }
    RenderWorkers::SetCount(0);
}
