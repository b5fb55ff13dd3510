// The menu's picture grid at 1080x1920 with 500 pictures: the frame time while scrolling with the
// previews loaded (as a share of a 60 Hz frame, 16.7 ms), and the time from the first frame to a
// full screen of previews. The previews are the built-in catalogue's, read through the menu's queue.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VirtualGrid.h"
#include "game/menu/CategoryGridAdapter.h"
#include "game/menu/CategoryVH.h"
#include "game/menu/ImageCellVH.h"
#include "game/menu/LocalImageDownloader.h"
#include "game/menu/RemoteImageBehaviour.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SceneUi.h"

namespace {

using Clock = std::chrono::steady_clock;
// About 16.67 ms. It turns a frame count into time at 60 Hz, and a measured frame into a share of
// the budget: 8.33 ms gives 0.5.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct MenuGridWorld {
    // As a member with an initializer, the game exists before the constructor body starts creating
    // nodes in it.
    testsupport::HeadlessGame game{true};
    game::menu::CategoryGridAdapter* grid = nullptr;

    explicit MenuGridWorld(int pictures) {
        engine::Screen::SetSize(1080, 1920);
        auto* canvas = game::scenes::SceneUi::CreateCanvas("MenuCanvas", nullptr, {1080, 1920}, 0.5f, 0);
        // The downloader is put in place by hand, before SetItemsAndUpdate gives the grid its
        // pictures at the end of the constructor.
        game::menu::LocalImageDownloader::instance_ =
            engine::Node::Create("LocalImageDownloader", canvas->node())->AddComponent<game::menu::LocalImageDownloader>();
        engine::Node* page = game::scenes::MenuScene::BuildPageTemplate(canvas->node());
        page->GetComponent<engine::ui::RectTransform>()->Stretch();
        page->SetActive(true);
        grid = page->GetComponent<game::menu::CategoryVH>()->grid.get();
        auto* g = grid->grid.get();
        // Two cells of 475, one gap of 30 and 50 of padding on both sides add up to 1080, the
        // width the canvas is created with.
        g->cellsPerLine = 2;
        g->cellSize = {475, 475};
        g->spacing = {30, 30};
        g->paddingSide = 50;
        g->paddingStart = 55;
        std::vector<std::string> keys;
        for (auto& e : std::filesystem::recursive_directory_iterator(engine::Resources::Path("content/Previews")))
            if (e.path().extension() == ".png")
                keys.push_back("Previews/" + e.path().parent_path().filename().string() + "/" +
                               e.path().filename().string());
        std::vector<game::menu::ImageCellModel> items(static_cast<size_t>(pictures));
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].picOrderId = int(i);
            items[i].picName = "bench_" + std::to_string(i);
            // Keys repeat when there are fewer files than pictures: with 120 keys, picture 130
            // takes key 10. The empty check also keeps the modulo from dividing by zero.
            items[i].picUrl = keys.empty() ? "" : keys[i % keys.size()];
        }
        grid->SetItemsAndUpdate(items);
    }
    bool ScreenLoaded() {
        const auto& cells = grid->grid->visibleCells();
        // Without this check, a grid that has made no cells yet would pass the loop below and
        // count as loaded.
        if (cells.empty()) return false;
        for (const auto& [i, c] : cells) {
            auto* p = c->GetComponent<game::menu::ImageCellVH>()->preview.get();
            // A cell that shows its error is finished too, so one unreadable preview does not hold
            // the wait until the frame limit.
            if (!p->texture() && !p->showsError()) return false;
        }
        return true;
    }
    // Frames until every cell in view shows its preview; false after limit frames.
    int FramesToFullScreen(int limit) {
        // The frame runs before the check, so the count starts at 1 for a screen that is full
        // after the first frame. Running out of frames gives -1.
        for (int f = 1; f <= limit; ++f) {
            game.RunFrames(1);
            if (ScreenLoaded()) return f;
        }
        return -1;
    }
};

void BM_MenuFirstFullScreen(benchmark::State& state) {
    for (auto _ : state) {
        // Building the world is setup. The reported time comes from the clock started below, which
        // covers only the frames up to a full screen.
        state.PauseTiming();
        MenuGridWorld world(500);
        state.ResumeTiming();
        auto start = Clock::now();
        int frames = world.FramesToFullScreen(600);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        state.counters["frames"] = frames;
        // Game time at 60 Hz, whatever the frames really took: 30 frames give 500 ms. Both
        // counters are overwritten by each iteration, so the last one's values stay.
        state.counters["game_ms"] = frames * kFrameBudgetMs;
    }
}

void BM_MenuGridScroll(benchmark::State& state) {
    MenuGridWorld world(500);
    // The first screen is filled before timing, so the scroll does not begin with that loading.
    world.FramesToFullScreen(600);
    float pos = 0;
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // A step of 0.002 crosses the whole list in about 500 frames. The 300 iterations
        // registered below therefore reach about 0.6, short of the wrap.
        pos += 0.002f;
        if (pos > 1) pos = 0;
        // The position is set before the clock starts, so work done inside this call is left out
        // and only the frame that follows is timed.
        world.grid->grid->SetNormalizedPosition(pos);
        auto start = Clock::now();
        world.game.RunFrames(1);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++frames;
    }
    // Both figures are means over the frames of one repetition: a mean of 10 ms gives a share of
    // 0.6.
    state.counters["frame_ms"] = total / double(frames);
    state.counters["of_16.7ms"] = total / double(frames) / kFrameBudgetMs;
}

}  // namespace

// Manual time makes the library use the values given to SetIterationTime. The min and max are
// taken over the five repetitions, not over single frames.
BENCHMARK(BM_MenuFirstFullScreen)->UseManualTime()->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
BENCHMARK(BM_MenuGridScroll)->UseManualTime()->Iterations(300)->Repetitions(5)->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
