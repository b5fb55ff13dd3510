// The colouring model's own costs on a generated 2,000-region picture, each measured in interleaved
// rounds beside a reference of the same run and printed as min / median / max over the rounds:
//
//   build/bench/velmo_bench --benchmark_filter='HitTest|LayerWeight|ProgressFile'
//
// BM_HitTest:      hit_us / miss_us  one tap that lands on a region / on the line art (the vertex
//                                    proximity fallback runs), microseconds
//                  hit_vs_cairo      the hit test against the same search done with cairo_in_fill on
//                                    each region's outline (bounds checked first, as ours)
// BM_LayerWeight:  all_us            GetLayerWeight of every layer, microseconds
//                  vs_memcpy         against a memcpy of the vertices and indices it reads
// BM_ProgressFile: save_ms / load_ms the progress file of 2,000 actions written / read back
//                  save_vs_write     against writing the same bytes atomically
//                  load_vs_read      against reading the same bytes
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "BenchRounds.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/vector/PathFlattener.h"
#include "engine/vector/SvgImportOptions.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/SvgPathParser.h"
#include "game/coloring/FreeModePreservationData.h"
#include "game/geometry/SvgUtils.h"

#ifdef VELMO_HAVE_CAIRO
#include <cairo.h>
#endif

using namespace engine;
using game::geometry::SvgUtils;

namespace {

// Each round times ours and the reference one after the other and yields one ratio, so a slow
// spell of the machine tends to touch both sides.
constexpr int kRounds = 7;
constexpr int kRegions = 2000;
// Used by the timed hit tests only. The taps are sorted into hits and misses with an offset of 0.
constexpr float kTapOffset = 0.11f;

// The layers leave out the picture's first element, so layers[i] belongs to source.elements[i +
// 1]. CairoRegions relies on this shift.
struct Model {
    bench::BenchPicture source;
    std::vector<VectorLayer> layers;  // the regions only, as the colouring scene sees them
    std::vector<Vec2> hits, misses;   // taps on a region, taps on the line art
};

const Model& TheModel() {
    // Built on the first call and kept for the whole run, so the benchmarks that call this share
    // one import and the same taps, and setup is paid once.
    static const Model m = [] {
        Log::SetStdout(false);
        Model m;
        m.source = bench::MakeBenchPicture(kRegions);
        VectorPicture pic;
        SvgImporter importer;
        // A failed import has to leave here: with no layers every point would be a miss, and the
        // sampling loop below would never collect its 512 hits.
        if (!importer.Import(m.source.svg, pic)) return m;
        // The generated documents still start with their own back plate.
        m.layers.assign(pic.layers.begin() + 1, pic.layers.end());
        // The fixed seed gives the same taps on each run, so figures from two runs cover the same
        // work.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(pic.canvas.xMin(), pic.canvas.xMax());
        std::uniform_real_distribution<float> y(pic.canvas.yMin(), pic.canvas.yMax());
        // Random points are drawn until both lists hold 512. Once one list is full, further points
        // of its kind are dropped while the other fills up.
        while (m.hits.size() < 512 || m.misses.size() < 512) {
            const Vec2 p{x(rng), y(rng)};
            // Both choices are lvalues of one type, so the reference binds to the list in the
            // model itself and the push below lands there, not in a copy.
            auto& list = SvgUtils::GetUncoloredLayerAtPoint(m.layers, p, 0) >= 0 ? m.hits : m.misses;
            if (list.size() < 512) list.push_back(p);
        }
        return m;
    }();
    return m;
}

#ifdef VELMO_HAVE_CAIRO
// Every region's outline as a cairo path in world units, with its bounds.
struct CairoRegions {
    // One pixel is enough, since cairo_in_fill tests the path alone and ignores the surface's size
    // and clip. The surface is declared before the context because the context's initializer uses
    // it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    struct Region {
        // Owned by this struct: made by cairo_copy_path and freed in the destructor.
        cairo_path_t* path;
        bool evenOdd;
        Rect bounds;
    };
    std::vector<Region> regions;

    explicit CairoRegions(const Model& m) {
        SvgImportOptions o;
        const double ppu = o.unitsPerWorldUnit;
        const auto& pic = m.source;
        // Scales document units down to world units, flips y to point up and moves the picture's
        // centre to the origin. With a width of 1000 and a ppu of 100, x = 0 maps to -5 and x =
        // 1000 to 5. The outlines must share the units of the layer bounds and the taps.
        const auto toWorld =
            SvgTransform::Matrix(1 / ppu, 0, 0, -1 / ppu, -pic.width / 2 / ppu, pic.height / 2 / ppu);
        // Element 0 is the back plate, which the model's layers do not have, so the loop starts at
        // 1 and element i takes its bounds from layer i - 1.
        for (size_t i = 1; i < pic.elements.size(); ++i) {
            PathFlattener flat(toWorld, o.flattenTolerance, 1u << 22);
            SvgPathParser::Parse(pic.elements[i].d, flat);
            cairo_new_path(cr);
            for (const auto& c : flat.Contours()) {
                cairo_move_to(cr, c[0].x, c[0].y);
                for (size_t k = 1; k < c.size(); ++k) cairo_line_to(cr, c[k].x, c[k].y);
                cairo_close_path(cr);
            }
            // cairo_copy_path takes a snapshot, so clearing the context's path for the next region
            // leaves this one intact.
            regions.push_back(
                {cairo_copy_path(cr), pic.elements[i].evenOdd, m.layers[i - 1].shapes[0].bounds});
        }
    }
    ~CairoRegions() {
        for (auto& r : regions) cairo_path_destroy(r.path);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Returns the first region in layer order that contains the point, or -1. The cheap bounds
    // test comes first, so cairo is asked only about regions whose box holds the tap.
    int Find(Vec2 p) {
        for (size_t i = 0; i < regions.size(); ++i) {
            const Region& r = regions[i];
            if (!r.bounds.Contains(p)) continue;
            // cairo_in_fill works on the context's current path and fill rule, so both are set
            // again for each candidate. Without the reset, outlines of earlier candidates would be
            // tested too.
            cairo_new_path(cr);
            cairo_append_path(cr, r.path);
            cairo_set_fill_rule(cr, r.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            if (cairo_in_fill(cr, p.x, p.y)) return static_cast<int>(i);
        }
        return -1;
    }
};
#endif

void BM_HitTest(benchmark::State& state) {
    const Model& m = TheModel();
#ifdef VELMO_HAVE_CAIRO
    CairoRegions cairo(m);
#endif
    // Sums the results and is handed to DoNotOptimize at the end, so the compiler cannot drop the
    // searches as unused.
    int sink = 0;
    for (auto _ : state) {
        std::vector<double> hit, miss, vsCairo;
        for (int r = 0; r < kRounds; ++r) {
            // Milliseconds for a pass over the list become microseconds per tap: 0.512 ms over 512
            // taps gives 1.
            const double h = bench::TimeMs(
                                 [&] {
                                     for (Vec2 p : m.hits)
                                         sink += SvgUtils::GetUncoloredLayerAtPoint(m.layers, p, kTapOffset);
                                 },
                                 4) *
                             1e3 / m.hits.size();
            const double s = bench::TimeMs(
                                 [&] {
                                     for (Vec2 p : m.misses)
                                         sink += SvgUtils::GetUncoloredLayerAtPoint(m.layers, p, kTapOffset);
                                 },
                                 4) *
                             1e3 / m.misses.size();
            hit.push_back(h);
            miss.push_back(s);
#ifdef VELMO_HAVE_CAIRO
            // The same hit taps, scaled the same way, so h / c has no unit: 0.5 means our search
            // took half of cairo's time.
            const double c = bench::TimeMs(
                                 [&] {
                                     for (Vec2 p : m.hits) sink += cairo.Find(p);
                                 },
                                 1) *
                             1e3 / m.hits.size();
            vsCairo.push_back(h / c);
#endif
        }
        bench::Report(state, "hit_us", hit);
        bench::Report(state, "miss_us", miss);
        // Without cairo the list stays empty and the counter is left out.
        if (!vsCairo.empty()) bench::Report(state, "hit_vs_cairo", vsCairo);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["layers"] = static_cast<double>(m.layers.size());
}
BENCHMARK(BM_HitTest)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LayerWeight(benchmark::State& state) {
    const Model& m = TheModel();
    size_t bytes = 0;
    // Adds up the vertex and index bytes of each layer's first shape. With two floats to a vertex,
    // a quad of 4 vertices and 6 indices counts 4 * 8 + 6 * 4 = 56 bytes.
    for (const auto& l : m.layers)
        bytes += l.shapes[0].vertices.size() * sizeof(Vec2) + l.shapes[0].triangles.size() * sizeof(uint32_t);
    // Both buffers are filled when they are built, so the timed copies do not pay for touching
    // their memory for the first time.
    std::vector<char> from(bytes, 1), to(bytes);
    double sink = 0;
    for (auto _ : state) {
        std::vector<double> all, vsMemcpy;
        for (int r = 0; r < kRounds; ++r) {
            const double w = bench::TimeMs(
                [&] {
                    for (const auto& l : m.layers) sink += SvgUtils::GetLayerWeight(l);
                },
                20);
            const double c = bench::TimeMs(
                [&] {
                    std::memcpy(to.data(), from.data(), bytes);
                    // Tells the compiler that the copied bytes may be read, so it cannot remove a
                    // memcpy whose result is otherwise unused.
                    benchmark::ClobberMemory();
                },
                20);
            all.push_back(w * 1e3);
            vsMemcpy.push_back(w / c);
        }
        bench::Report(state, "all_us", all);
        bench::Report(state, "vs_memcpy", vsMemcpy);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_LayerWeight)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ProgressFile(benchmark::State& state) {
    Log::SetStdout(false);
    // 2,000 actions: fills over the picture's layers, strokes, and now and then an undo.
    game::coloring::FreeModePreservationData record(kRegions);
    std::mt19937 rng(3);
    // The loop ends on the number of stored actions, not on turns, so the record holds 2,000
    // however undos change that number. The fixed seed repeats the same sequence.
    for (int i = 0; record.userActions.size() < 2000; ++i) {
        const int layer = static_cast<int>(rng() % kRegions);
        // Tried at i = 6, 13, 20 and so on. If no undo is ready, the turn falls through to a
        // stroke or a fill. At i = 34 both patterns match and the undo goes first.
        if (i % 7 == 6 && record.UndoReady()) {
            game::coloring::FreeModeTap last, previous;
            record.DoUndo(last, previous);
        } else if (i % 5 == 4) {
            // Adding i gives each stroke a string of its own.
            record.PreserveTapOnPaint(layer, std::to_string(1700000000000ll + i));
        } else {
            // Braces fix the order of the three draws from left to right, so the seed gives the
            // same colours with any compiler.
            const Color32 c{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), 255};
            record.PreserveTapOnFloodFill(game::coloring::GradientColor(c), layer,
                                          {float(rng() % 1000) / 97.0f, -1.5f});
        }
    }
    const std::string dir = std::filesystem::temp_directory_path() / "velmo-bench-progress";
    const std::string file = dir + "/1_color_free.txt", plain = dir + "/plain.txt";
    // The text is built once, outside the timing, so the plain write measures file work alone.
    const std::string text = record.ToJson();
    Files::CreateFolder(dir);
    for (auto _ : state) {
        std::vector<double> save, load, vsWrite, vsRead;
        for (int r = 0; r < kRounds; ++r) {
            // The order within a round matters: the save and the plain write create the two files
            // that the load and the plain read then open.
            const double s = bench::TimeMs([&] { record.Save(file); }, 3);
            const double w = bench::TimeMs([&] { Files::WriteText(plain, text); }, 3);
            size_t n = 0;
            // The sizes are summed into n, which goes to DoNotOptimize, so the loaded data counts
            // as used.
            const double l = bench::TimeMs(
                [&] { n += game::coloring::FreeModePreservationData::Load(file)->taps.size(); }, 3);
            const double d = bench::TimeMs([&] { n += Files::ReadText(plain)->size(); }, 3);
            benchmark::DoNotOptimize(n);
            save.push_back(s);
            load.push_back(l);
            vsWrite.push_back(s / w);
            vsRead.push_back(l / d);
        }
        bench::Report(state, "save_ms", save);
        bench::Report(state, "load_ms", load);
        bench::Report(state, "save_vs_write", vsWrite);
        bench::Report(state, "load_vs_read", vsRead);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    // Removes the scratch files once the last round has read them.
    Files::DeleteFolder(dir);
}
BENCHMARK(BM_ProgressFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
