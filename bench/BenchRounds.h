#pragma once
// Timing helpers for benches that measure a figure beside its reference in interleaved rounds and
// report min / median / max over the rounds as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

inline double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds per call of f, averaged over n calls.
template <class F>
double TimeMs(F&& f, int n) {
    const double t0 = NowMs();
    for (int i = 0; i < n; ++i) f();
    return (NowMs() - t0) / n;
}

inline void Report(benchmark::State& state, const std::string& name, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    state.counters[name + "_min"] = v.front();
    state.counters[name + "_med"] = v[v.size() / 2];
    state.counters[name + "_max"] = v.back();
}

}  // namespace bench
