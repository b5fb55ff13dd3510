// The preparation tool's numbers command on the largest built-in picture: every label placed anew
// and the files written, against importing the same picture alone (the tool's first step).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/vector/SvgImporter.h"
#include "game/prep/PreprocessingManager.h"

namespace {

// Measures the numbers command and, separately, the SVG import it begins with. Both benchmarks
// call Import, which parses text that PictureText loads from disk once and then keeps. The
// recompute figure includes an import in each pass, so the import-only figure shows how much of it
// is parsing.
const std::string& PictureText() {
    static const std::string text =
        engine::Files::ReadText(std::string(VELMO_SOURCE_DIR) + "/assets/content/1/3_color.svg").value_or("");
    return text;
}

engine::VectorPicture Import() {
    engine::VectorPicture picture;
    engine::SvgImporter importer;
    importer.Import(PictureText(), picture);
    return picture;
}

void BM_PrepareImportOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto picture = Import();
        benchmark::DoNotOptimize(picture.layers.data());
    }
}
BENCHMARK(BM_PrepareImportOnly)->Unit(benchmark::kMillisecond);

void BM_PrepareNumbersRecompute(benchmark::State& state) {
    // The level is global and is put at Info after the loop.
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const std::string dir = (std::filesystem::temp_directory_path() / "velmo_prepare_bench").string();
    size_t labels = 0;
    for (auto _ : state) {
        // Each pass gets a new tool and a newly imported picture, so no placed labels carry over
        // in memory.
        game::prep::PreprocessingManager tool(Import(), "3_color", dir + "/n.json", dir + "/p.json");
        tool.InitNumbersData(true);
        tool.Init();
        tool.SaveNumbers();
        labels = tool.numbersData().data.size();
    }
    state.counters["labels"] = static_cast<double>(labels);
    // Cleanup waits until the loop is over, which keeps it out of the timing.
    std::filesystem::remove_all(dir);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_PrepareNumbersRecompute)->Unit(benchmark::kMillisecond);

}  // namespace
