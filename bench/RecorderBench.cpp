// The screen recorder on the replay of a finished picture at 720 x 1280: a picture of a few
// hundred regions filling one after another over 6 s, with the finish screen's still panels
// around it. Figures are ratios to the video's real-time length ("x_realtime": how many times
// faster than real time the recording is written, frame copy, queue, encoding and flush included),
// and the cost of a frame against a plain copy of the frame measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/services/DesktopScreenRecorder.h"

using namespace engine;

namespace {

constexpr int kW = 720, kH = 1280, kRate = 30, kSeconds = 6;

// Region ids of a 680 x 680 picture: cells around scattered seeds, with dark borders between them.
struct Replay {
    static constexpr int kSide = 680, kTop = 260, kLeft = 20, kRegions = 240;
    std::vector<uint16_t> ids;
    std::vector<uint8_t> border;
    Image frame{kW, kH};

    Replay() : ids(kSide * kSide), border(kSide * kSide) {
        std::vector<std::pair<float, float>> seeds;
        uint32_t s = 12345;
        auto rnd = [&] { return (s = s * 1664525u + 1013904223u) / 4294967296.0f; };
        for (int i = 0; i < kRegions; ++i) seeds.push_back({rnd() * kSide, rnd() * kSide});
        std::vector<float> second(kSide * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                float best = 1e9f, next = 1e9f;
                int id = 0;
                for (int i = 0; i < kRegions; ++i) {
                    const float dx = seeds[i].first - x, dy = seeds[i].second - y, d = dx * dx + dy * dy;
                    if (d < best) {
                        next = best;
                        best = d;
                        id = i;
                    } else if (d < next) {
                        next = d;
                    }
                }
                ids[y * kSide + x] = static_cast<uint16_t>(id);
                border[y * kSide + x] = std::sqrt(next) - std::sqrt(best) < 3.0f;
            }
        Reset();
    }
    void Reset() {
        frame.Fill(Color32(246, 240, 252));
        frame.FillRect(0, 0, kW, 180, Color32(120, 90, 200));         // top bar
        frame.FillRect(0, kH - 300, kW, 300, Color32(255, 255, 255));  // bottom panel
        for (int b = 0; b < 4; ++b) frame.FillRect(40 + b * 170, kH - 220, 130, 130, Color32(61, 139, 255));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                frame.At(kLeft + x, kTop + y) = border[y * kSide + x] ? Color32(30, 30, 40) : Color32(255, 255, 255);
    }
    // Fills the regions coloured by frame n of the replay.
    void Step(int n, int frames) {
        const int from = n * kRegions / frames, to = (n + 1) * kRegions / frames;
        if (from == to) return;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int id = ids[y * kSide + x];
                if (id >= from && id < to && !border[y * kSide + x])
                    frame.At(kLeft + x, kTop + y) =
                        Color32(static_cast<uint8_t>(id * 53), static_cast<uint8_t>(90 + id * 31),
                                static_cast<uint8_t>(200 - id * 17));
            }
    }
};

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void RecordReplay(benchmark::State& state, const char* codec) {
    const auto folder = std::filesystem::temp_directory_path() / "velmo-recorder-bench";
    std::filesystem::create_directories(folder);
    Files::SetDataFolder(folder.string());
    Log::SetStdout(false);
    static Replay replay;
    VideoSettings video;
    video.frameRate = kRate;
    video.codecs = {codec};
    DesktopScreenRecorder recorder(video, 8, [] { return &replay.frame; });
    const int frames = kRate * kSeconds;
    double encodeSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        replay.Reset();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        double stepping = 0;
        recorder.Start("bench_video");
        for (int n = 0; n < frames; ++n) {
            const auto s0 = std::chrono::steady_clock::now();
            replay.Step(n, frames);
            stepping += Seconds(s0);
            recorder.CaptureFrame(static_cast<double>(n) / kRate);
        }
        recorder.Stop();
        encodeSeconds = Seconds(t0) - stepping;
        state.SetIterationTime(encodeSeconds);
    }
    // The plain copy of one frame, the least the recorder must do on the main thread.
    std::vector<uint8_t> copy(static_cast<size_t>(kW) * kH * 4);
    const auto c0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) {
        std::memcpy(copy.data(), replay.frame.data(), copy.size());
        benchmark::DoNotOptimize(copy.data());
    }
    const double copyMs = Seconds(c0) * 1000 / 50;
    state.counters["x_realtime"] = kSeconds / encodeSeconds;
    state.counters["ms_per_frame"] = encodeSeconds * 1000 / frames;
    state.counters["frame_vs_memcpy"] = encodeSeconds * 1000 / frames / copyMs;
    state.counters["frames"] = static_cast<double>(recorder.framesWritten());
    std::filesystem::remove_all(folder);
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

static void BM_RecordReplay720x1280_H264(benchmark::State& state) { RecordReplay(state, "libx264"); }
static void BM_RecordReplay720x1280_Mpeg4(benchmark::State& state) { RecordReplay(state, "mpeg4"); }
BENCHMARK(BM_RecordReplay720x1280_H264)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordReplay720x1280_Mpeg4)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max)
    ->Unit(benchmark::kMillisecond);
