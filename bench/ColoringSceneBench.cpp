// One frame of the real colouring scene (picture, its 2,000 fronts and paintable meshes over the
// plate, the palette panel) at 1080x1920 while one region dissolves, as a share of the 16.7 ms of a
// frame at 60 fps: min / median / max over rounds of frames.
//
//   build/bench/velmo_bench --benchmark_filter=ColoringSceneFrame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"
#include "engine/platform/ContentPacks.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/vector/VectorPicture.h"
#include "game/coloring/ColoringFreeModeManager.h"
#include "game/coloring/FreeModeFrontMeshesManager.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/ColoringScene.h"

namespace {

using game::coloring::GeneralColoringManager;

void BM_ColoringSceneFrame(benchmark::State& state) {
    const int regions = static_cast<int>(state.range(0));
    const bool allColoured = state.range(1) != 0;
    game::core::GameSessionData::Reset();
    testsupport::HeadlessGame game(true);
    engine::Log::SetStdout(false);
    engine::Screen::SetSize(1080, 1920);
    const std::string dir = game.dataDir() + "/builtin";
    std::filesystem::create_directories(dir + "/1");
    std::ofstream(dir + "/1/1_color.svg") << bench::RegionsOnlySvg(bench::MakeBenchPicture(regions));
    engine::ContentPacks::Settings settings;
    settings.builtInFolder = dir;
    engine::ContentPacks::Configure(settings);
    // Long dissolves, so every measured frame has one running.
    engine::Config::Merge(engine::OrderedJson::parse(R"({"ColoringSceneConfig": {"dissolveTweenTime": 1000}})"));
    game.app().scenes().RegisterBuilder("ColoringScene", &game::scenes::ColoringScene::Build);
    game.app().scenes().LoadScene("ColoringScene");
    auto* scene = GeneralColoringManager::Instance.get();
    if (!game.RunUntil([&] { return scene && scene->isStarted(); }, 20)) {
        state.SkipWithError("the scene did not start");
        return;
    }
    const auto& layers = scene->Picture()->layers;
    int next = 0;
    auto dissolveOne = [&] {
        const auto& b = layers[static_cast<size_t>(next++ * 7919 % layers.size())].shapes.front().bounds;
        scene->OnTap(b.center(), 0);
    };
    if (allColoured) {
        // A picture near its end: every region filled, so every front draws.
        for (size_t i = 0; i < layers.size(); ++i) scene->OnTap(layers[i].shapes.front().bounds.center(), 0);
        // Their (long) dissolves jump to the end.
        engine::Tweens::KillAll(true);
        game.RunFrames(3);
    }
    dissolveOne();
    game.RunFrames(3);
    state.counters["layers"] = static_cast<double>(layers.size());
    std::vector<double> shares;
    for (auto _ : state) {
        // A new region starts every round, so the dissolving one is never the same for long.
        dissolveOne();
        game.RunFrames(1);
        const auto t0 = std::chrono::steady_clock::now();
        constexpr int kFrames = 10;
        game.RunFrames(kFrames);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        shares.push_back(ms / kFrames / (1000.0 / 60.0));
    }
    std::sort(shares.begin(), shares.end());
    state.counters["frame_of_60fps_min"] = shares.front();
    state.counters["frame_of_60fps_med"] = shares[shares.size() / 2];
    state.counters["frame_of_60fps_max"] = shares.back();
    engine::ContentPacks::Configure({});
}

}  // namespace

// Args: regions, and whether every region is filled first.
BENCHMARK(BM_ColoringSceneFrame)->Args({2000, 0})->Args({2000, 1})->Iterations(7)->Unit(benchmark::kMillisecond);
