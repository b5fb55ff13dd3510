// One frame of the colouring camera panning and zooming a 2,000-region picture at 1080x1920: two
// fingers move and spread through the engine's input, the recogniser and the camera run, and the
// picture is drawn (the whole App frame). Printed as min / median / max over rounds of the frame's
// time against the 16.7 ms of one frame at 60 fps; still_ms is the same App frame with the fingers
// held still (nothing to redraw), measured in rounds interleaved with the moving ones.
//
//   build/bench/velmo_bench --benchmark_filter=TouchCameraFrame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "BenchPicture.h"
#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/VectorRenderer.h"
#include "game/coloring/CustomTouchCamera.h"
#include "game/coloring/PanelUiBounds.h"
#include "game/coloring/TouchCameraConfig.h"

using namespace engine;

namespace {

constexpr int kRounds = 7;
constexpr int kFramesPerRound = 24;
constexpr double kFrameBudgetMs = 1000.0 / 60;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

static void BM_TouchCameraFrame(benchmark::State& state) {
    Log::SetStdout(false);
    testsupport::HeadlessGame game(true);
    Screen::SetSize(1080, 1920);
    const bench::BenchPicture pic = bench::MakeBenchPicture(2000);
    auto picture = std::make_shared<VectorPicture>();
    SvgImporter().Import(pic.svg, *picture);
    Node::Create("Picture")->AddComponent<VectorRenderer>(picture);

    game::coloring::PanelUiBounds bounds;
    bounds.bottomPanelHeight = 220;
    bounds.canvasScaleFactor = [] { return 1.5f; };
    Node* camNode = Node::Create("Main Camera");
    camNode->AddComponent<Camera>()->SetBackgroundColor(Color::White());
    auto* camera = camNode->AddComponent<game::coloring::CustomTouchCamera>();
    camera->ApplyConfig(game::coloring::TouchCameraConfig::Load());
    game.RunFrames(1);
    camera->Init(&bounds, picture->canvas.width, picture->canvas.height);
    game.RunFrames(2);

    // Two fingers that circle the middle of the screen while their gap breathes: every frame pans
    // and zooms, so the picture is drawn anew each time.
    int frame = 0;
    auto fingers = [&](int f, Vec2& a, Vec2& b) {
        const float t = float(f) * 0.08f;
        const Vec2 centre{540 + 120 * std::cos(t), 800 + 120 * std::sin(t)};
        const float gap = 300 + 150 * std::sin(t * 0.7f);
        a = centre - Vec2{gap / 2, 0};
        b = centre + Vec2{gap / 2, 0};
    };
    Vec2 a, b;
    fingers(frame, a, b);
    Input::FingerDown(0, a);
    Input::FingerDown(1, b);
    game.RunFrames(1);

    std::vector<double> ratio, ms, still;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            const double t0 = NowMs();
            for (int i = 0; i < kFramesPerRound; ++i) {
                fingers(++frame, a, b);
                Input::FingerMove(0, a);
                Input::FingerMove(1, b);
                game.RunFrames(1);
            }
            const double perFrame = (NowMs() - t0) / kFramesPerRound;
            ms.push_back(perFrame);
            ratio.push_back(perFrame / kFrameBudgetMs);
            game.RunFrames(2);  // settle: the follow and springs come to rest
            const double s0 = NowMs();
            game.RunFrames(kFramesPerRound);
            still.push_back((NowMs() - s0) / kFramesPerRound);
        }
    }
    Input::FingerUp(0, a);
    Input::FingerUp(1, b);
    game.RunFrames(2);
    std::sort(ms.begin(), ms.end());
    std::sort(ratio.begin(), ratio.end());
    std::sort(still.begin(), still.end());
    state.counters["still_ms_med"] = still[still.size() / 2];
    state.counters["frame_ms_min"] = ms.front();
    state.counters["frame_ms_med"] = ms[ms.size() / 2];
    state.counters["frame_ms_max"] = ms.back();
    state.counters["of_60fps_min"] = ratio.front();
    state.counters["of_60fps_med"] = ratio[ratio.size() / 2];
    state.counters["of_60fps_max"] = ratio.back();
    state.counters["zoom"] = 1 / camera->GetScaleFactor();
    Screen::SetSize(720, 1280);
}
BENCHMARK(BM_TouchCameraFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
