// One frame of the engine core under load: many updating components and waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
// Update does one float add, so with 10,000 of these the frame time is mostly the cost of reaching
// each component.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 0.1f; }
};

Routine Waiter(int& ticks) {
    // The loop never ends, so the routine stays alive from frame to frame. At 1/60 s a step, each
    // half-second wait spans about 30 frames.
    for (;;) {
        co_await Wait::Seconds(0.5);
        ++ticks;
    }
}
}  // namespace

static void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    Log::SetStdout(false);
    App app;
    int ticks = 0;
    std::vector<Node*> nodes;
    for (int i = 0; i < 1000; ++i) nodes.push_back(Node::Create("n" + std::to_string(i)));
    // The modulo gives each node ten spinners: node 0 gets those of i = 0, 1000, up to 9000.
    for (int i = 0; i < 10000; ++i) nodes[i % 1000]->AddComponent<Spinner>();
    for (int i = 0; i < 1000; ++i) nodes[i]->GetComponent<Spinner>()->StartRoutine(Waiter(ticks));
    app.RunFrame(1.0 / 60);
    for (auto _ : state) app.RunFrame(1.0 / 60);
    state.counters["components"] = double(app.componentCount());
    state.counters["routines"] = double(app.routines().ActiveCount());
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)->Unit(benchmark::kMicrosecond);
