// Cost of loading a picture: import and tessellation of a generated 1,000-path SVG, and the
// tessellator alone on the same outlines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/vector/PathFlattener.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/SvgPathParser.h"
#include "engine/vector/Tessellator.h"

namespace {

// Path data of a grid of 1,000 regions: curves, arcs, holes and self-overlapping outlines.
std::vector<std::string> MakeThousandPaths() {
    // The fixed seed repeats the same jitter on every run, so timings of one build compare the
    // same shapes.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> jitter(-6, 6);
    std::vector<std::string> paths;
    const int cols = 40;
    // A cell is 25 wide and 40 high, so 40 columns and 25 rows fill the 1000x1000 view box. Path
    // 41 lands in column 1, row 1, at (25, 40).
    const double cell = 1000.0 / cols;
    for (int i = 0; i < 1000; ++i) {
        double x = (i % cols) * cell, y = (i / cols) * cell * 1.6;
        double w = cell - 2, h = cell * 1.6 - 2;
        // Rounds to hundredths, though to_string still prints six decimals: 3.14159 becomes
        // 3.140000.
        auto num = [](double v) { return std::to_string(std::round(v * 100) / 100); };
        std::string d = "M" + num(x + 1) + " " + num(y + 1);
        switch (i % 4) {
            case 0:  // curved blob
                d += " C" + num(x + w / 3 + jitter(rng)) + " " + num(y - 4) + " " + num(x + w) + " " +
                     num(y + jitter(rng)) + " " + num(x + w) + " " + num(y + h / 2) + " S" + num(x + w / 2) +
                     " " + num(y + h + 4) + " " + num(x + 1) + " " + num(y + h) + " Q" + num(x - 3) + " " +
                     num(y + h / 2) + " " + num(x + 1) + " " + num(y + 1) + "Z";
                break;
            case 1:  // rounded by arcs
                // The minus signs are part of the text, so w - 8 must stay positive; here w is 23
                // and it is 15.
                d += " h" + num(w - 8) + " a4 4 0 0 1 4 4 v" + num(h - 8) + " a4 4 0 0 1 -4 4 h-" +
                     num(w - 8) + " a4 4 0 0 1 -4 -4z";
                break;
            case 2:  // ring: outer and inner outline
                // The inner arc ends 0.01 from its start because SVG drops an arc whose two ends
                // coincide. Its sweep flag 0 turns against the outer outline, which is what leaves
                // a hole under the nonzero rule.
                d += " h" + num(w) + " v" + num(h) + " h-" + num(w) + "z M" + num(x + w / 2) + " " +
                     num(y + h / 4) + " a" + num(w / 4) + " " + num(w / 4) + " 0 1 0 0.01 0z";
                break;
            default:  // self-overlapping zigzag
                // Odd k goes to the right edge and even k to the left. Each step down is only
                // 38/12, about 3.2, while the jitter reaches 6 either way, so edges can cross.
                for (int k = 1; k <= 12; ++k)
                    d += " L" + num(x + 1 + w * (k % 2)) + " " + num(y + 1 + h * k / 12.0 + jitter(rng));
                d += "Z";
                break;
        }
        paths.push_back(d);
    }
    return paths;
}

const std::vector<std::string>& ThousandPaths() {
    static const std::vector<std::string> paths = MakeThousandPaths();
    return paths;
}

// The same regions as drawing programs export them, with classes from a style block.
const std::string& ThousandPathSvg() {
    static const std::string svg = [] {
        std::string s = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 1000'><style>";
        // The decimal sums double as six-digit hex colours: c = 0 gives #100000 and c = 7 gives
        // #877777.
        for (int c = 0; c < 8; ++c)
            s += ".c" + std::to_string(c) + "{fill:#" + std::to_string(100000 + c * 111111) + "}";
        s += "</style>";
        const auto& paths = ThousandPaths();
        // Only the zigzags, i % 4 == 3, ask for evenodd; the other shapes keep SVG's default,
        // nonzero.
        for (size_t i = 0; i < paths.size(); ++i)
            s += "<path class='c" + std::to_string(i % 8) + "'" + (i % 4 == 3 ? " fill-rule='evenodd'" : "") +
                 " d='" + paths[i] + "'/>";
        return s + "</svg>";
    }();
    return svg;
}

void BM_SvgImportThousandPaths(benchmark::State& state) {
    // Keeps console output out of the measured time.
    engine::Log::SetStdout(false);
    engine::SvgImporter importer;
    size_t triangles = 0, layers = 0;
    for (auto _ : state) {
        // A new picture for each import, so layers and triangles do not add up across iterations;
        // destroying it is timed too.
        engine::VectorPicture picture;
        if (!importer.Import(ThousandPathSvg(), picture)) state.SkipWithError("import failed");
        triangles = picture.TriangleCount();
        layers = picture.layers.size();
        benchmark::DoNotOptimize(picture);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["layers"] = static_cast<double>(layers);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ThousandPathSvg().size()));
}
BENCHMARK(BM_SvgImportThousandPaths)->Unit(benchmark::kMillisecond);

// Tessellation alone, on the outlines flattened once beforehand.
void BM_TessellateThousandPaths(benchmark::State& state) {
    // World placement as the importer does it: 100 units per world unit, y up.
    const auto toWorld = engine::SvgTransform::Matrix(0.01, 0, 0, -0.01, -5, 5);
    std::vector<std::vector<engine::Tessellator::Contour>> outlines;
    for (const std::string& d : ThousandPaths()) {
        // Uses the importer's default tolerance, so curves get the detail of a default import. The
        // transform takes (0, 0) to (-5, 5) and (1000, 1000) to (5, -5).
        engine::PathFlattener flat(toWorld, engine::SvgImportOptions{}.flattenTolerance, 1u << 20);
        engine::SvgPathParser::Parse(d, flat);
        outlines.push_back(std::move(flat.Contours()));
    }
    engine::Tessellator tess;
    engine::Tessellator::Result out;
    size_t triangles = 0;
    for (auto _ : state) {
        // Restarted on each pass, so the counter reports one run over the outlines and not a total
        // over all iterations.
        triangles = 0;
        for (const auto& contours : outlines) {
            // Every outline is filled as nonzero here, the zigzags included, so the triangle count
            // need not match that of the import benchmark.
            tess.Tessellate(contours, engine::FillRule::NonZero, out);
            triangles += out.triangles.size() / 3;
        }
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_TessellateThousandPaths)->Unit(benchmark::kMillisecond);

}  // namespace
