#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// One frame of a full pool: 1250 float tweens stepped by the App's tween slot.
void BM_TweenFrame(benchmark::State& state) {
    App app;
    TweenSettings s;
    s.tweenCapacity = 1250;
    s.sequenceCapacity = 10;
    s.logLevel = LogLevel::Error;
    Tweens::Install(app, s);
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::OutBack);
    for (auto _ : state) {
        app.RunFrame(1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_TweenFrame)->Arg(1250);

// Creating and finishing short tweens, with the pool recycling them.
void BM_TweenChurn(benchmark::State& state) {
    App app;
    float v = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.01);
        app.RunFrame(1.0 / 60);
    }
    benchmark::DoNotOptimize(v);
}
BENCHMARK(BM_TweenChurn);

}  // namespace
