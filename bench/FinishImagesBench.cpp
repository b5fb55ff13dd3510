// The finish screen's images of the real colouring scene (2,000 regions, all filled): the share
// image (render at 2,048 x 2,048, read back, PNG, atomic write) and the preview (512 x 512), each
// against the libpng floor: one libpng write of an RGB image of the same size into memory, measured
// in the same rounds. min / median / max of ours / floor.
//
//   build/bench/velmo_bench --benchmark_filter=FinishImages
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "BenchRounds.h"
#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/ContentPacks.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/vector/VectorPicture.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/PreviewManager.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/ColoringScene.h"

namespace {

using game::coloring::GeneralColoringManager;

// One libpng write of an RGB image into a buffer of the largest size it can need.
size_t LibpngRgb(const std::vector<uint8_t>& px, int size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::unique_ptr<uint8_t[]> out(new uint8_t[bytes]);
    png_image_write_to_memory(&image, out.get(), &bytes, 0, px.data(), 0, nullptr);
    png_image_free(&image);
    benchmark::DoNotOptimize(out.get());
    return bytes;
}

void BM_FinishImages(benchmark::State& state) {
    const bool share = state.range(0) != 0;
    game::core::GameSessionData::Reset();
    testsupport::HeadlessGame game(true);
    engine::Log::SetStdout(false);
    engine::Screen::SetSize(1080, 1920);
    const std::string dir = game.dataDir() + "/builtin";
    std::filesystem::create_directories(dir + "/1");
    std::ofstream(dir + "/1/1_color.svg") << bench::RegionsOnlySvg(bench::MakeBenchPicture(2000));
    engine::ContentPacks::Settings settings;
    settings.builtInFolder = dir;
    engine::ContentPacks::Configure(settings);
    game.app().scenes().RegisterBuilder("ColoringScene", &game::scenes::ColoringScene::Build);
    game.app().scenes().LoadScene("ColoringScene");
    auto* scene = GeneralColoringManager::Instance.get();
    if (!game.RunUntil([&] { return scene && scene->isStarted(); }, 20)) {
        state.SkipWithError("the scene did not start");
        return;
    }
    const auto& layers = scene->Picture()->layers;
    for (size_t i = 0; i < layers.size(); ++i) scene->OnTap(layers[i].shapes.front().bounds.center(), 0);
    engine::Tweens::KillAll(true);
    game.RunFrames(3);
    auto* preview = scene->previewManager.get();
    const int size = share ? preview->Rt_2048->width() : preview->previewRT->width();
    std::vector<double> ratio;
    for (auto _ : state) {
        for (int r = 0; r < 5; ++r) {
            bool ok = true;
            const double ours = bench::TimeMs(
                [&] { ok = share ? !preview->MakeSharedImage().empty() : preview->SavePreviewFreeMode(); }, 1);
            if (!ok) state.SkipWithError("not written");
            // The floor encodes the very pixels just rendered.
            std::vector<uint8_t> px;
            (share ? preview->Rt_2048 : preview->previewRT)->ReadRGB8(px);
            const double floor = bench::TimeMs([&] { LibpngRgb(px, size); }, 1);
            ratio.push_back(ours / floor);
        }
    }
    state.counters["size"] = size;
    bench::Report(state, "ours_vs_libpng", ratio);
    engine::ContentPacks::Configure({});
}

}  // namespace

// Arg: 1 the share image, 0 the preview.
BENCHMARK(BM_FinishImages)->ArgName("share")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
