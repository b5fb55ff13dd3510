// Frames of the colouring scene's layering: a generated picture (back plate and regions), a few
// translucent front meshes and a UI bar drawn by a second camera. Every figure is measured in
// interleaved rounds beside its reference in the same run (cairo filling the same outlines on one
// thread, a memcpy of the frame) and printed as min / median / max over the rounds.
//
//   build/bench/velmo_bench --benchmark_filter='Colouring|PngEncode2048'
//
// BM_ColouringFrame/<regions>/<width>/<zoom>/<textured>:
//   one_vs_cairo    one render thread against cairo on one thread
//   pool_of_60fps   the default pool's frame as a share of 1/60 s
//   cpu_pool_vs_one the pool's process CPU time against one thread's, for the same frame
//   tex_vs_flat     (textured runs) every region textured against the flat picture
// BM_ColouringCache/<regions>/<width>/<uicamera>: still and pan frames against the frame's memcpy,
//   and the time one dissolving region adds to a still frame.
// BM_ColouringWorkers/<textured>: cpu_<n>_vs_one, the process CPU time of a 2,000-region frame at
//   1080x1920 on n render workers against one thread's, for 2, 4 and 8 workers.
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "BenchRounds.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/vector/PathFlattener.h"
#include "engine/vector/SvgImportOptions.h"
#include "engine/vector/SvgImporter.h"
#include "engine/vector/SvgPathParser.h"
#include "engine/vector/VectorRenderer.h"

#ifdef VELMO_HAVE_CAIRO
#include <cairo.h>
#endif

using namespace engine;

namespace {

// Odd, so the median that Report takes at index 7 / 2 = 3 is the true middle of the sorted rounds.
constexpr int kRounds = 7;
// The picture's camera masks this layer out and the UI camera draws nothing else, so neither shows
// the other's meshes.
constexpr int kUiLayer = 5;

using bench::NowMs;
using bench::Report;
using bench::TimeMs;
// Counts the time of all the process's threads together, so extra work in the pool shows here even
// when the frame takes less wall time.
double CpuMs() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

using bench::BenchPicture;

// Makes each size once and keeps it for later runs. The pictures are held by pointer, so
// references already handed out stay valid when the vector grows.
const BenchPicture& Picture(int regions) {
    static std::vector<std::pair<int, std::unique_ptr<BenchPicture>>> made;
    for (auto& p : made)
        if (p.first == regions) return *p.second;
    made.emplace_back(regions, std::make_unique<BenchPicture>(bench::MakeBenchPicture(regions)));
    return *made.back().second;
}

// A soft pattern for textured regions, and a disc with transparent corners for the UI icons.
std::shared_ptr<Texture> PatternTexture() {
    // The waves run from 80 to 240 and blue from 200 to 231, so no channel wraps round in a byte.
    auto t = std::make_shared<Texture>(128, 128);
    Image& img = t->EditImage();
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            img.At(x, y) = Color32(uint8_t(160 + 80 * std::sin(x * 0.2)), uint8_t(160 + 80 * std::cos(y * 0.15)),
                                   uint8_t(200 + ((x ^ y) & 31)), 255);
    // Texture coordinates come from world positions and go far outside 0 to 1, so the pattern has
    // to repeat.
    t->SetWrapMode(WrapMode::Repeat);
    return t;
}
std::shared_ptr<Texture> IconTexture() {
    auto t = std::make_shared<Texture>(64, 64);
    Image& img = t->EditImage();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // CairoScene builds its icon with the same test and colours; change both together, or
            // the two frames no longer match.
            bool in = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 28 * 28;
            img.At(x, y) = in ? Color32(uint8_t(x * 4), uint8_t(y * 4), 200, 255) : Color32(0, 0, 0, 0);
        }
    return t;
}

struct Quad {
    float x, y, w, h;  // screen pixels from the top-left
    Color color;
    bool textured;
};
// Laid out for a width of 1080 and scaled to the real one: at 720 the top strip is 80 pixels high.
// Both the engine's scene and cairo take their quads from here.
std::vector<Quad> UiBar(int w, int h) {
    const float s = w / 1080.0f;
    std::vector<Quad> q = {{0, 0, float(w), 120 * s, Color(0.96f, 0.96f, 0.98f, 1), false},
                           {0, h - 220 * s, float(w), 220 * s, Color(1, 1, 1, 0.92f), true}};
    // Five icons 160 wide, 210 apart: the first starts at 30 and the last ends at 1030 of 1080.
    for (int i = 0; i < 5; ++i)
        q.push_back({(30 + i * 210) * s, h - 190 * s, 160 * s, 160 * s, Color::White(), true});
    return q;
}

// Front meshes: translucent discs over the picture (world units).
struct Disc {
    float x, y, r;
};
// Shared by both scenes, so the engine and cairo blend the same discs.
const Disc kDiscs[] = {{-2.0f, 3.0f, 0.6f}, {1.5f, -1.0f, 0.4f}, {0.5f, 5.5f, 0.8f}};

// A fan of 48 triangles round point 0, the centre, with the rim in points 1 to 48. The remainder
// closes it: the last triangle is 0, 48, 1.
std::shared_ptr<Mesh> DiscMesh(const Disc& d) {
    auto m = std::make_shared<Mesh>();
    std::vector<Vec2> p{{d.x, d.y}};
    std::vector<uint32_t> t;
    for (int k = 0; k < 48; ++k) {
        const float a = 2 * kPi * k / 48;
        p.push_back({d.x + d.r * std::cos(a), d.y + d.r * std::sin(a)});
        t.insert(t.end(), {0u, uint32_t(1 + k), uint32_t(1 + (k + 1) % 48)});
    }
    m->SetPositions(p);
    m->SetTriangles(t);
    return m;
}

// The engine's side of the comparison: the constructor builds picture, discs, dissolving region
// and UI, then Frame draws them into one reused image. The raw pointers refer to nodes and
// components made there, and this struct does not delete them. It also changes process-wide
// settings, such as the screen size, so two scenes should not be alive at once.
struct ColouringScene {
    App app;
    int w, h;
    float zoom;
    Image screen;
    VectorPicture picture;
    Camera* camera = nullptr;
    Node* flat = nullptr;
    Node* textured = nullptr;
    MeshRenderer* dissolve = nullptr;
    std::shared_ptr<Texture> pattern = PatternTexture(), icon = IconTexture();

    ColouringScene(int regions, int width, int height, float zoomIn, bool withTextured, bool withUi = true)
        : w(width), h(height), zoom(zoomIn) {
        Log::SetStdout(false);
        Screen::SetSize(w, h);
        SvgImporter importer;
        importer.Import(Picture(regions).svg, picture);

        Node* cn = Node::Create("camera");
        cn->SetLocalPosition({0, 0, -10});
        camera = cn->AddComponent<Camera>();
        // All layers but the UI one.
        camera->SetCullingMask(~(1u << kUiLayer));
        camera->SetBackgroundColor(Color::White());
        const float aspect = float(w) / h;
        // The orthographic size is half the visible height. Taking the larger of the two fits
        // makes the whole canvas visible on a screen of another shape, and dividing by a zoom of 8
        // then shows an eighth of that height.
        camera->SetOrthographicSize(
            std::max(picture.canvas.height * 0.5f, picture.canvas.width * 0.5f / aspect) / zoom);
        // A zoomed view looks a little off the centre of the picture.
        if (zoom > 1) cn->SetLocalPosition({0.7f, 1.3f, -10});

        flat = Node::Create("picture");
        flat->AddComponent<VectorRenderer>(std::make_shared<VectorPicture>(picture));
        if (withTextured) {
            textured = Node::Create("textured");
            auto plate = std::make_shared<VectorPicture>();
            plate->canvas = picture.canvas;
            // Layer 0 is the plate, which stays flat in the textured version; the loop below
            // starts at layer 1 for that reason.
            plate->layers.push_back(picture.layers[0]);
            textured->AddComponent<VectorRenderer>(plate);
            auto mat = std::make_shared<Material>(Shaders::Textured());
            mat->SetMainTexture(pattern);
            for (size_t l = 1; l < picture.layers.size(); ++l)
                for (const VectorShape& s : picture.layers[l].shapes) {
                    auto mesh = std::make_shared<Mesh>();
                    mesh->SetPositions(s.vertices);
                    std::vector<Vec2> uv;
                    // Coordinates follow the position, so the pattern runs on from region to
                    // region and repeats every 2 world units.
                    for (Vec2 v : s.vertices) uv.push_back({v.x * 0.5f, v.y * 0.5f});
                    mesh->SetUvs(uv);
                    mesh->SetTriangles(s.triangles);
                    // Every region hangs under one parent, so ShowTextured can switch them all
                    // with a single call.
                    Node* n = Node::Create("region", textured);
                    n->AddComponent<MeshFilter>(mesh);
                    n->AddComponent<MeshRenderer>(mat);
                }
            // Hidden from the start, so that only one version of the picture is drawn until
            // ShowTextured swaps them.
            textured->SetActive(false);
        }
        for (const Disc& d : kDiscs) {
            Node* n = Node::Create("front");
            // The camera stands at z -10, so the discs at -1 are nearer than the dissolving region
            // at -0.5 and the picture at 0.
            n->SetLocalPosition({0, 0, -1});
            n->AddComponent<MeshFilter>(DiscMesh(d));
            auto m = std::make_shared<Material>(Shaders::Flat());
            m->SetColor(Color(1, 1, 1, 0.35f));
            n->AddComponent<MeshRenderer>(m);
        }
        // The region that dissolves: a copy of one region's mesh over it, its colour fading in.
        {
            // Takes the first shape of the middle layer, which must therefore have one.
            const VectorShape& s = picture.layers[picture.layers.size() / 2].shapes[0];
            auto mesh = std::make_shared<Mesh>();
            mesh->SetPositions(s.vertices);
            mesh->SetTriangles(s.triangles);
            Node* n = Node::Create("dissolve");
            n->SetLocalPosition({0, 0, -0.5f});
            n->AddComponent<MeshFilter>(mesh);
            auto m = std::make_shared<Material>(Shaders::Flat());
            // Starts fully transparent; the cache bench raises the alpha frame by frame.
            m->SetColor(Color(0.9f, 0.2f, 0.3f, 0.0f));
            dissolve = n->AddComponent<MeshRenderer>(m);
        }

        // Leaves before any UI is made, so whatever every scene needs has to be set up above this
        // line.
        if (!withUi) return;
        // The UI camera draws the bar over the picture from a world of its own, 100 pixels a unit.
        Node* un = Node::Create("uicamera");
        // Set 1000 units to the side, away from the picture; the quads below add the same 1000 to
        // x.
        un->SetLocalPosition({1000, 0, -10});
        Camera* ui = un->AddComponent<Camera>();
        ui->SetCullingMask(1u << kUiLayer);
        // Clearing nothing keeps the picture already drawn, and the higher depth puts this camera
        // after the first.
        ui->SetClearFlags(CameraClearFlags::Nothing);
        ui->SetDepth(1);
        // Half the screen height at 100 pixels a unit: 1920 pixels give 9.6, so 19.2 units from
        // top to bottom.
        ui->SetOrthographicSize(h / 200.0f);
        auto bar = std::make_shared<Material>(Shaders::Ui());
        bar->SetMainTexture(icon);
        for (const Quad& q : UiBar(w, h)) {
            // Turns screen pixels into this camera's world. At 1080 wide, pixel 540 lands on x
            // 1000; y is flipped, since pixels count down from the top and world units count up.
            auto X = [&](float px) { return 1000 + (px - w / 2.0f) / 100; };
            auto Y = [&](float py) { return (h / 2.0f - py) / 100; };
            auto mesh = std::make_shared<Mesh>();
            // Corners go from bottom left, counter-clockwise, and the coordinates, colours and
            // triangles below follow the same order.
            mesh->SetPositions({{X(q.x), Y(q.y + q.h), 0},
                                {X(q.x + q.w), Y(q.y + q.h), 0},
                                {X(q.x + q.w), Y(q.y), 0},
                                {X(q.x), Y(q.y), 0}});
            mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            mesh->SetColors({q.color, q.color, q.color, q.color});
            mesh->SetTriangles({0, 1, 2, 0, 2, 3});
            Node* n = Node::Create("ui");
            n->AddComponent<MeshFilter>(mesh);
            // Textured quads share one material; a plain quad gets its own, which uses just the
            // vertex colours.
            std::shared_ptr<Material> m = bar;
            if (!q.textured) {
                m = std::make_shared<Material>(Shaders::VertexColor());
            }
            n->AddComponent<MeshRenderer>(m)->SetLayer(kUiLayer);
        }
    }
    // Puts the process-wide settings back, so the next bench does not inherit this one's caching,
    // worker count or screen size.
    ~ColouringScene() {
        Renderer::SetCaching(true);
        RenderWorkers::SetCount(0);
        Screen::SetSize(720, 1280);
    }
    // Pass true only for a scene built with textured regions; otherwise the flat picture is hidden
    // and nothing replaces it.
    void ShowTextured(bool on) {
        flat->SetActive(!on);
        if (textured) textured->SetActive(on);
    }
    void Frame() { Renderer::RenderFrame(screen); }
};

#ifdef VELMO_HAVE_CAIRO
// The same frame with cairo: the picture's outlines flattened as the importer does, filled with
// their own fill rule, then the discs and the bar.
struct CairoScene {
    int w, h;
    cairo_surface_t* surface;
    cairo_t* cr;
    cairo_surface_t* icon;
    struct Fill {
        std::vector<std::vector<Vec2>> contours;  // pixels
        bool evenOdd;
        Color color;
    };
    std::vector<Fill> fills;
    std::vector<std::vector<Vec2>> discs;

    // Needs a finished scene, because it reads the camera's matrix, and the same number of regions
    // as that scene. Parsing, flattening and the change to pixels all happen here, so timing Frame
    // measures only the drawing.
    CairoScene(const ColouringScene& s, int regions) : w(s.w), h(s.h) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
        const BenchPicture& pic = Picture(regions);
        const Affine2 toPx = s.camera->WorldToPixelMatrix();
        SvgImportOptions o;
        const double ppu = o.unitsPerWorldUnit;
        // Scales canvas units to world units, flips y and moves the middle of the canvas to the
        // origin: canvas point (500, 888.89) goes to (0, 0).
        const auto toWorld = SvgTransform::Matrix(1 / ppu, 0, 0, -1 / ppu, -pic.width / 2 / ppu, pic.height / 2 / ppu);
        for (const BenchPicture::Element& e : pic.elements) {
            PathFlattener flat(toWorld, o.flattenTolerance, 1u << 22);
            SvgPathParser::Parse(e.d, flat);
            Fill f{{}, e.evenOdd, e.fill};
            for (auto& c : flat.Contours()) {
                for (Vec2& p : c) p = toPx.Apply(p);
                // Moving the points out is fine because the flattener is made anew for each
                // element.
                f.contours.push_back(std::move(c));
            }
            fills.push_back(std::move(f));
        }
        for (const Disc& d : kDiscs) {
            std::vector<Vec2> c;
            // The same 48 rim points as DiscMesh, but as an outline without the centre point.
            for (int k = 0; k < 48; ++k) {
                const float a = 2 * kPi * k / 48;
                c.push_back(toPx.Apply({d.x + d.r * std::cos(a), d.y + d.r * std::sin(a)}));
            }
            discs.push_back(c);
        }
        icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        unsigned char* data = cairo_image_surface_get_data(icon);
        // Cairo chooses the row length itself, so rows are addressed by its stride and not by 64 *
        // 4.
        const int stride = cairo_image_surface_get_stride(icon);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                bool in = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 28 * 28;
                // ARGB32 expects colours already multiplied by alpha. Pixels here are either
                // opaque or all zero, so the plain values are already right.
                uint32_t px = in ? (0xFFu << 24) | (uint32_t(x * 4) << 16) | (uint32_t(y * 4) << 8) | 200u : 0u;
                *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = px;
            }
        // Cairo must be told that its pixels were changed directly, or it may go on using an older
        // copy.
        cairo_surface_mark_dirty(icon);
    }
    ~CairoScene() {
        // The context and both surfaces are references owned by this struct, and each is released
        // once.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        cairo_surface_destroy(icon);
    }
    // Adds one closed contour to the current path without filling it. The contour must not be
    // empty, as its first point is read at once.
    void Path(const std::vector<Vec2>& c) {
        cairo_move_to(cr, c[0].x, c[0].y);
        for (size_t i = 1; i < c.size(); ++i) cairo_line_to(cr, c[i].x, c[i].y);
        cairo_close_path(cr);
    }
    void Frame() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (const Fill& f : fills) {
            // All contours of an element join one path before the fill, so that the fill rule sees
            // them together; filled one by one, a ring's hole would be painted over. The fill also
            // clears the path for the next element.
            for (const auto& c : f.contours)
                if (c.size() >= 3) Path(c);
            cairo_set_fill_rule(cr, f.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_set_source_rgb(cr, f.color.r, f.color.g, f.color.b);
            cairo_fill(cr);
        }
        // The last element may have left the even-odd rule set.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        for (const auto& d : discs) {
            Path(d);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
        }
        for (const Quad& q : UiBar(w, h)) {
            if (!q.textured) {
                cairo_rectangle(cr, q.x, q.y, q.w, q.h);
                cairo_set_source_rgba(cr, q.color.r, q.color.g, q.color.b, q.color.a);
                cairo_fill(cr);
                continue;
            }
            // Save and restore keep the clip and the scaling to this one quad. Paint fills the
            // whole clip, so the 64-pixel icon is stretched to the quad: 2.5 times for a 160-pixel
            // one.
            cairo_save(cr);
            cairo_rectangle(cr, q.x, q.y, q.w, q.h);
            cairo_clip(cr);
            cairo_translate(cr, q.x, q.y);
            cairo_scale(cr, q.w / 64.0, q.h / 64.0);
            cairo_set_source_surface(cr, icon, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(cr, q.color.a);
            cairo_restore(cr);
        }
        // Finishes any drawing still pending, so that it counts in the timed frame.
        cairo_surface_flush(surface);
    }
};
#endif

// The yardstick for cached frames: one copy of a frame's bytes. Filling both buffers first means
// their memory has been touched before timing starts, and DoNotOptimize stops the compiler from
// dropping the copy.
struct Memcpy {
    std::vector<uint8_t> a, b;
    explicit Memcpy(size_t n) : a(n, 1), b(n, 2) {}
    void Copy() {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
};

}  // namespace

// Each round times one worker, the default pool, the flat picture in textured runs, and cairo, one
// after the other. A slow spell of the machine then tends to hit a figure and its reference alike,
// and the ratios suffer less.
static void BM_ColouringFrame(benchmark::State& state) {
    const int regions = static_cast<int>(state.range(0)), w = static_cast<int>(state.range(1));
    const int h = w * 16 / 9;
    const float zoom = static_cast<float>(state.range(2));
    const bool textured = state.range(3) != 0;
    ColouringScene scene(regions, w, h, zoom, textured);
    // With caching on, repeated identical frames could be reused, and the bench would not measure
    // drawing.
    Renderer::SetCaching(false);
    // Frames per sample: enough that a moment of a busy machine moves a sample little.
    const int n = regions >= 10000 ? 1 : 8;
#ifdef VELMO_HAVE_CAIRO
    // Built after the scene because it copies the camera's view.
    CairoScene cairo(scene, regions);
#endif
    std::vector<double> oneVsCairo, poolOf60, cpuRatio, texVsFlat, poolMs, oneMs, cairoMs;
    scene.ShowTextured(textured);
    scene.Frame();  // warm up caches and meshes
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            RenderWorkers::SetCount(1);
            double c0 = CpuMs();
            const double one = TimeMs([&] { scene.Frame(); }, n);
            const double oneCpu = (CpuMs() - c0) / n;
            RenderWorkers::SetCount(0);
            // An untimed frame after the change of worker count keeps the cost of switching out of
            // the sample.
            scene.Frame();
            c0 = CpuMs();
            const double pool = TimeMs([&] { scene.Frame(); }, n);
            const double poolCpu = (CpuMs() - c0) / n;
            poolMs.push_back(pool);
            oneMs.push_back(one);
            // A pool frame of 5 ms gives 5 / 16.67 = 0.3 of a frame at 60 fps.
            poolOf60.push_back(pool / (1000.0 / 60));
            // A value of 1 means the pool spends no more CPU time than one thread does; anything
            // above is its overhead.
            cpuRatio.push_back(poolCpu / oneCpu);
            if (textured) {
                // The flat picture right after, on the same pool.
                scene.ShowTextured(false);
                // One untimed frame after each swap of pictures, here and after switching back, so
                // the next timed frames start warm.
                scene.Frame();
                const double flatPool = TimeMs([&] { scene.Frame(); }, n);
                scene.ShowTextured(true);
                scene.Frame();
                texVsFlat.push_back(pool / flatPool);
            }
#ifdef VELMO_HAVE_CAIRO
            // Cairo fills plain colours in textured runs too, so there one_vs_cairo sets textured
            // regions against flat ones.
            const double c = TimeMs([&] { cairo.Frame(); }, n);
            cairoMs.push_back(c);
            oneVsCairo.push_back(one / c);
#endif
        }
    }
    Report(state, "pool_ms", poolMs);
    Report(state, "one_ms", oneMs);
    Report(state, "pool_of_60fps", poolOf60);
    Report(state, "cpu_pool_vs_one", cpuRatio);
#ifdef VELMO_HAVE_CAIRO
    Report(state, "cairo_ms", cairoMs);
    Report(state, "one_vs_cairo", oneVsCairo);
#endif
    // Report reads the first element of the sorted values, so it must not be given the empty list
    // of a flat run.
    if (textured) Report(state, "tex_vs_flat", texVsFlat);
}
BENCHMARK(BM_ColouringFrame)
    ->ArgNames({"regions", "width", "zoom", "textured"})
    ->ArgsProduct({{300, 2000, 10000}, {720, 1080}, {1, 8}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What the pool costs beyond the drawing (work done twice where bands meet, cache lines passed
// between cores, waking the workers), by the number of workers.
static void BM_ColouringWorkers(benchmark::State& state) {
    const bool textured = state.range(0) != 0;
    ColouringScene scene(2000, 1080, 1920, 1, textured);
    Renderer::SetCaching(false);
    scene.ShowTextured(textured);
    constexpr int kCounts[] = {2, 4, 8};
    std::vector<double> ratios[std::size(kCounts)];
    // Two untimed frames let the new worker count settle, then the CPU time is averaged over five.
    auto cpuPerFrame = [&](int workers) {
        RenderWorkers::SetCount(workers);
        for (int i = 0; i < 2; ++i) scene.Frame();  // the first frames at this size
        const double c0 = CpuMs();
        for (int i = 0; i < 5; ++i) scene.Frame();
        return (CpuMs() - c0) / 5;
    };
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            // One thread is measured again in every round, so the ratios compare figures taken
            // close together.
            const double one = cpuPerFrame(1);
            for (size_t k = 0; k < std::size(kCounts); ++k) ratios[k].push_back(cpuPerFrame(kCounts[k]) / one);
        }
    }
    for (size_t k = 0; k < std::size(kCounts); ++k)
        Report(state, "cpu_" + std::to_string(kCounts[k]) + "_vs_one", ratios[k]);
}
BENCHMARK(BM_ColouringWorkers)->ArgName("textured")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Still, pan and dissolve frames with the renderer's caches on, on the default pool; with the UI
// bar drawn by its camera, or without it (as when the UI is composited after the cameras).
static void BM_ColouringCache(benchmark::State& state) {
    const int regions = static_cast<int>(state.range(0)), w = static_cast<int>(state.range(1));
    const int h = w * 16 / 9;
    ColouringScene scene(regions, w, h, 1, false, state.range(2) != 0);
    Renderer::SetCaching(true);
    // Four bytes a pixel: 8,294,400 bytes at 1080 by 1920.
    Memcpy copy(static_cast<size_t>(w) * h * 4);
    Node* cam = scene.camera->node();
    // The view is twice the orthographic size high, so this is the number of screen pixels in one
    // world unit.
    const float pxPerUnit = h / (2 * scene.camera->orthographicSize());
    std::vector<double> still, pan, dissolveExtra, memMs, panMs;
    int step = 0;
    float alpha = 0;
    constexpr int kFrames = 10;
    // The first frame fills the caches and is then left out of the statistics by the reset.
    scene.Frame();
    Renderer::ResetStats();
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            const double mem = TimeMs([&] { copy.Copy(); }, kFrames);
            // Untimed, so the first timed still frame has an unchanged frame before it.
            scene.Frame();
            const double s = TimeMs([&] { scene.Frame(); }, kFrames);
            // Whole-pixel pan steps, back and forth so the picture stays in view.
            const double p = TimeMs(
                [&] {
                    // Twenty steps one way, then twenty back. With ten frames a round, the
                    // direction changes every second round.
                    const float dir = (step++ / 20) % 2 ? -1.0f : 1.0f;
                    Vec3 pos = cam->localPosition();
                    // Dividing by pixels per unit turns 6 and 4 pixels into world units, so each
                    // step is a whole number of pixels.
                    cam->SetLocalPosition({pos.x + dir * 6 / pxPerUnit, pos.y - dir * 4 / pxPerUnit, pos.z});
                    scene.Frame();
                },
                kFrames);
            const double d = TimeMs(
                [&] {
                    // The alpha changes on every frame, so no dissolve frame repeats the one
                    // before; once it reaches 1 it starts again from 0.
                    alpha = alpha >= 1 ? 0 : alpha + 0.05f;
                    scene.dissolve->material()->SetColor(Color(0.9f, 0.2f, 0.3f, alpha));
                    scene.Frame();
                },
                kFrames);
            // Redraws the last change untimed, so that the second still measurement is not charged
            // for it.
            scene.Frame();
            const double s2 = TimeMs([&] { scene.Frame(); }, kFrames);
            memMs.push_back(mem);
            panMs.push_back(p);
            still.push_back(s / mem);
            pan.push_back(p / mem);
            // Subtracts the mean of the still frames before and after: a dissolve frame of 3 ms
            // between stills of 1.0 and 1.2 ms adds 1.9 ms. A figure near or below zero is
            // possible when the difference is lost in noise.
            dissolveExtra.push_back(d - (s + s2) / 2);
        }
    }
    state.counters["partial_frames"] = static_cast<double>(Renderer::stats().partialFrames);
    Report(state, "memcpy_ms", memMs);
    Report(state, "pan_ms", panMs);
    Report(state, "still_vs_memcpy", still);
    Report(state, "pan_vs_memcpy", pan);
    Report(state, "dissolve_extra_ms", dissolveExtra);
}
BENCHMARK(BM_ColouringCache)
    ->ArgNames({"regions", "width", "uicamera"})
    ->ArgsProduct({{2000}, {720, 1080}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A 2,048 x 2,048 RGBA image: ours against one libpng write of the same pixels into a buffer of
// the largest size the image can need.
static void BM_PngEncode2048(benchmark::State& state) {
    const int size = 2048;
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            // Blocks of 61 by 47 pixels in seven shades, with fine stripes on top from x & 3. The
            // largest red is 6 * 36 + 3 = 219, and 2047 / 8 = 255, so every channel fits a byte.
            const int cell = (x / 61 + y / 47) % 7;
            p[0] = static_cast<uint8_t>(cell * 36 + (x & 3));
            p[1] = static_cast<uint8_t>(y / 8);
            p[2] = static_cast<uint8_t>(x / 8);
            p[3] = 255;
        }
    auto libpng = [&] {
        png_image image;
        // The simplified libpng interface expects a zeroed structure with its version set before
        // any other use.
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = size;
        image.height = size;
        image.format = PNG_FORMAT_RGBA;
        // Goes in as the size of the buffer and comes back as the number of bytes written, which
        // is the value returned.
        png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(image);
        std::unique_ptr<uint8_t[]> out(new uint8_t[bytes]);
        // The first 0 asks for no conversion to 8 bits, and the second means that the rows are
        // packed without padding.
        png_image_write_to_memory(&image, out.get(), &bytes, 0, px.data(), 0, nullptr);
        png_image_free(&image);
        benchmark::DoNotOptimize(out.get());
        return bytes;
    };
    std::vector<double> ratio;
    for (auto _ : state) {
        for (int r = 0; r < 5; ++r) {
            size_t a = 0, b = 0;
            const double ours = TimeMs([&] { a = Png::Encode(size, size, 4, px).size(); }, 1);
            const double ref = TimeMs([&] { b = libpng(); }, 1);
            // Compares only the lengths, not the bytes: different sizes mean the two encoders did
            // not do the same work, and the ratio would say little.
            if (a != b) state.SkipWithError("sizes differ");
            ratio.push_back(ours / ref);
        }
    }
    Report(state, "ours_vs_libpng", ratio);
}
BENCHMARK(BM_PngEncode2048)->Iterations(1)->Unit(benchmark::kMillisecond);
