// Brush painting on a layer's paint texture of 1024 x 1024 (a region as large as the picture, the
// dearest case): one frame of a 40-pixel brush along a 200-pixel segment, stamped and blended over
// the layer's earlier paint in the touched rectangle only, beside cairo stroking the same round line
// into a surface of the same size; and a finished stroke baked into the whole square and written as
// its PNG file, beside a memcpy of the square.
//
// Counters: *_min/_med/_max in milliseconds over interleaved rounds; ratio = ours / reference (median).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "BenchRounds.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/BrushStamp.h"
#include "engine/render/Image.h"

#ifdef VELMO_HAVE_CAIRO
#include <cairo.h>
#endif

using namespace engine;

namespace {

constexpr int kSide = 1024;
constexpr int kRounds = 15;

BrushTip Tip() {
    BrushTip t;
    t.radius = 20;
    t.hardness = 0.6f;
    t.color = {0.9f, 0.2f, 0.3f, 1};
    t.spacing = 0.12f;
    return t;
}

// A layer with earlier paint: a few strokes across it.
Image EarlierPaint() {
    Image base(kSide, kSide);
    BrushTip t = Tip();
    t.color = {0.2f, 0.4f, 0.9f, 1};
    for (int i = 0; i < 6; ++i) {
        float carry = -1;
        BrushStamp::Line(base, {100.0f, 150.0f + i * 140}, {900.0f, 200.0f + i * 130}, t, carry);
    }
    return base;
}

void BM_BrushFrame40pxAlong200pxOn1024(benchmark::State& state) {
    const Image base = EarlierPaint();
    Image paint(kSide, kSide), result = base;
    const BrushTip tip = Tip();
    int frame = 0;
    auto ours = [&] {
        // Segments of one stroke moving over the texture, as successive frames give them.
        const float y = 300.0f + (frame % 40) * 10.0f, x = 100.0f + (frame % 3) * 200.0f;
        ++frame;
        float carry = 3;
        PixelRect dirty = BrushStamp::Line(paint, {x, y}, {x + 200, y}, tip, carry);
        BrushStamp::Composite(result, &base, paint, dirty);
        benchmark::DoNotOptimize(result.data());
    };
#ifdef VELMO_HAVE_CAIRO
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_width(cr, 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.3, 1);
    int cframe = 0;
    auto reference = [&] {
        const double y = 300.0 + (cframe % 40) * 10.0, x = 100.0 + (cframe % 3) * 200.0;
        ++cframe;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 200, y);
        cairo_stroke(cr);
        cairo_surface_flush(surface);
    };
#else
    std::vector<uint8_t> a(size_t(kSide) * kSide * 4), b(a.size());
    auto reference = [&] { std::memcpy(b.data(), a.data(), a.size()); };
#endif
    std::vector<double> mine, ref;
    for (auto _ : state) {
        mine.clear();
        ref.clear();
        for (int r = 0; r < kRounds; ++r) {
            mine.push_back(bench::TimeMs(ours, 20));
            ref.push_back(bench::TimeMs(reference, 20));
        }
    }
    bench::Report(state, "brush_ms", mine);
    bench::Report(state, "reference_ms", ref);
    std::sort(mine.begin(), mine.end());
    std::sort(ref.begin(), ref.end());
    state.counters["ratio"] = mine[mine.size() / 2] / ref[ref.size() / 2];
#ifdef VELMO_HAVE_CAIRO
    state.SetLabel("reference: cairo round line, width 40, ARGB32 1024x1024");
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
#else
    state.SetLabel("reference: memcpy of the 1024x1024 texture");
#endif
}
BENCHMARK(BM_BrushFrame40pxAlong200pxOn1024)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StrokeBakeAndPng1024(benchmark::State& state) {
    // What a stroke on a region a third of the picture wide leaves: its box of paint.
    const Image full = EarlierPaint();
    Image box(360, 360);
    for (int y = 0; y < 360; ++y) std::memcpy(box.Row(y), full.Row(200 + y) + 200, 360 * 4);
    const std::string path = (std::filesystem::temp_directory_path() / "velmo_paint_bench.png").string();
    auto ours = [&] {
        Image square(kSide, kSide);
        square.Blit(box, 200, 200);
        ImageFile::SavePng(square, path, true, true);
    };
    std::vector<uint8_t> a(size_t(kSide) * kSide * 4), b(a.size());
    auto reference = [&] {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    };
    std::vector<double> mine, ref;
    for (auto _ : state) {
        for (int r = 0; r < 7; ++r) {
            mine.push_back(bench::TimeMs(ours, 2));
            ref.push_back(bench::TimeMs(reference, 20));
        }
    }
    std::filesystem::remove(path);
    bench::Report(state, "save_ms", mine);
    bench::Report(state, "memcpy_ms", ref);
    std::sort(mine.begin(), mine.end());
    std::sort(ref.begin(), ref.end());
    state.counters["ratio"] = mine[mine.size() / 2] / ref[ref.size() / 2];
    state.SetLabel("bake into 1024x1024 + fast PNG write; reference: memcpy of the square");
}
BENCHMARK(BM_StrokeBakeAndPng1024)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
