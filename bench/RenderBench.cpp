// One frame of a picture-like scene at 1080x1920: a black back plate, 300 filled regions with
// gaps between them, and a UI-like overlay of textured quads. The same triangles are filled with
// cairo's image surface in the same run; the ratio is ours / cairo's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

#ifdef VELMO_HAVE_CAIRO
#include <cairo.h>
#endif

using namespace engine;

namespace {

// Draws one synthetic picture through the engine's nodes and Renderer in PictureScene, and through
// path fills in CairoScene. MakeRegions and kOverlay supply both, so the geometry matches; each
// scene does its own conversion between world units and pixels with kPpu. The main benchmark
// redraws with caching off and then takes extra timed runs for its counters, while the
// unchanged-frame benchmark turns caching on. PictureScene alters global screen and renderer
// settings and sets them again in its destructor, so its lifetime should not overlap another
// scene's.
constexpr int kW = 1080, kH = 1920;
constexpr float kPpu = 100;  // pixels per world unit at this zoom

struct Region {
    std::vector<Vec2> points;  // world
    std::vector<uint32_t> triangles;
    Color color;
};

// 15 x 20 cells, each a convex 28-gon a little smaller than its cell (the gap is the line art),
// triangulated as a fan from one corner, which gives long slivers as a tessellator does.
std::vector<Region> MakeRegions() {
    std::vector<Region> out;
    const int cols = 15, rows = 20;
    // In world units a cell is 10.8 / 15 = 0.72 wide and 19.2 / 20 = 0.96 high.
    const float cw = kW / kPpu / cols, ch = kH / kPpu / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Region reg;
            // The grid is centred on the world origin: the first cell's centre is (-5.04, -9.12),
            // at the bottom left because world y points up.
            const float cx = -kW / kPpu / 2 + (c + 0.5f) * cw, cy = -kH / kPpu / 2 + (r + 0.5f) * ch;
            // 0.03 units is 3 pixels on each side, so at least 6 pixels of the black plate show
            // between neighbours.
            const float rx = cw * 0.5f - 0.03f, ry = ch * 0.5f - 0.03f;
            const int n = 28;
            for (int k = 0; k < n; ++k) {
                // The start angle shifts by 0.1 radian per cell, so the outlines do not all have
                // their corners at the same places.
                float a = 2 * kPi * k / n + 0.1f * (r * cols + c);
                // Squircle-like: fills most of the cell.
                float ca = std::cos(a), sa = std::sin(a);
                // The root is taken of the magnitude and the sign put back, since pow of a
                // negative base to 0.5 is NaN. At 45 degrees 0.707 becomes 0.841, which pushes the
                // outline towards the cell's corner.
                float px = std::copysign(std::pow(std::fabs(ca), 0.5f), ca),
                      py = std::copysign(std::pow(std::fabs(sa), 0.5f), sa);
                reg.points.push_back({cx + rx * px, cy + ry * py});
            }
            // 28 points give 26 triangles, 7,800 over the 300 regions. A fan from point 0 covers
            // the shape correctly only while the outline is convex.
            for (int k = 1; k + 1 < n; ++k)
                reg.triangles.insert(reg.triangles.end(), {0u, uint32_t(k), uint32_t(k + 1)});
            reg.color =
                Color((r * 37 % 255) / 255.0f, (c * 53 % 255) / 255.0f, ((r + c) * 29 % 255) / 255.0f, 1);
            out.push_back(std::move(reg));
        }
    }
    return out;
}

// In screen pixels from the top left, y down, unlike Region's world points.
struct Quad {
    float x, y, w, h, alpha;
};
// CairoScene paints in list order, so the panel at y 1500 has to come before the squares lying on
// it.
const Quad kOverlay[] = {{0, 0, 1080, 160, 1},     {0, 1500, 1080, 420, 0.9f}, {60, 1560, 200, 200, 1},
                         {320, 1560, 200, 200, 1}, {580, 1560, 200, 200, 1},   {840, 1560, 200, 200, 1}};

std::shared_ptr<Texture> OverlayTexture() {
    auto t = std::make_shared<Texture>(64, 64);
    Image& img = t->EditImage();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A disc of radius 28 around (32, 32), strict at the rim: (32, 5) is inside, (32, 4)
            // is transparent.
            bool in = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 28 * 28;
            img.At(x, y) = in ? Color32(uint8_t(x * 4), uint8_t(y * 4), 200, 255) : Color32(0, 0, 0, 0);
        }
    return t;
}

struct PictureScene {
    App app;
    std::vector<Region> regions = MakeRegions();
    std::shared_ptr<Texture> overlay = OverlayTexture();
    Image screen;

    PictureScene() {
        Log::SetStdout(false);
        Screen::SetSize(kW, kH);
        Node* camNode = Node::Create("camera");
        camNode->SetLocalPosition({0, 0, -30});
        Camera* cam = camNode->AddComponent<Camera>();
        // Half the view height, 9.6 units, so 19.2 units span 1920 pixels and one unit is kPpu
        // pixels.
        cam->SetOrthographicSize(kH / kPpu / 2);
        cam->SetBackgroundColor(Color::White());

        auto plate = std::make_shared<Mesh>();
        float hw = kW / kPpu / 2, hh = kH / kPpu / 2;
        plate->SetPositions({{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}});
        plate->SetTriangles({0, 1, 2, 0, 2, 3});
        Node* pn = Node::Create("plate");
        // Farther from the camera at z -30 than the regions at z 0, so the plate appears only in
        // the gaps.
        pn->SetLocalPosition({0, 0, 0.5f});
        pn->AddComponent<MeshFilter>(plate);
        auto black = std::make_shared<Material>(Shaders::Flat());
        black->SetColor(Color::Black());
        pn->AddComponent<MeshRenderer>(black);

        for (const Region& r : regions) {
            auto mesh = std::make_shared<Mesh>();
            mesh->SetPositions(r.points);
            mesh->SetTriangles(r.triangles);
            Node* n = Node::Create("region");
            n->AddComponent<MeshFilter>(mesh);
            auto m = std::make_shared<Material>(Shaders::Flat());
            m->SetColor(r.color);
            n->AddComponent<MeshRenderer>(m);
        }
        // The overlay: textured quads nearer the camera, placed in screen pixels.
        auto ui = std::make_shared<Material>(Shaders::Ui());
        ui->SetMainTexture(overlay);
        for (const Quad& q : kOverlay) {
            auto X = [](float px) { return (px - kW / 2.0f) / kPpu; };
            // Flips y: pixel row 0 maps to 9.6, the top of the view, and row 1920 to -9.6.
            auto Y = [](float py) { return (kH / 2.0f - py) / kPpu; };
            auto mesh = std::make_shared<Mesh>();
            mesh->SetPositions({{X(q.x), Y(q.y + q.h), 0},
                                {X(q.x + q.w), Y(q.y + q.h), 0},
                                {X(q.x + q.w), Y(q.y), 0},
                                {X(q.x), Y(q.y), 0}});
            mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            Color c(1, 1, 1, q.alpha);
            // The quads share one material, so each one's alpha travels in its vertex colours.
            mesh->SetColors({c, c, c, c});
            mesh->SetTriangles({0, 1, 2, 0, 2, 3});
            Node* n = Node::Create("overlay");
            n->SetLocalPosition({0, 0, -20});
            n->AddComponent<MeshFilter>(mesh);
            n->AddComponent<MeshRenderer>(ui);
        }
        // With caching on, repeated frames of this static scene would reuse the cameras' result
        // instead of measuring drawing.
        Renderer::SetCaching(false);
    }
    ~PictureScene() {
        Renderer::SetCaching(true);
        Screen::SetSize(720, 1280);
    }

    void Frame() { Renderer::RenderFrame(screen); }
};

#ifdef VELMO_HAVE_CAIRO
struct CairoScene {
    // Must stay declared before cr, whose initialiser uses it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(surface);
    cairo_surface_t* overlay;
    std::vector<Region> regions = MakeRegions();

    CairoScene() {
        overlay = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        unsigned char* d = cairo_image_surface_get_data(overlay);
        int stride = cairo_image_surface_get_stride(overlay);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                bool in = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 28 * 28;
                // ARGB32 holds premultiplied colour in a native-endian word. Alpha is either 0 or
                // 255 here, so the channels need no scaling.
                uint32_t px =
                    in ? (0xFFu << 24) | (uint32_t(x * 4) << 16) | (uint32_t(y * 4) << 8) | 200u : 0u;
                *reinterpret_cast<uint32_t*>(d + y * stride + x * 4) = px;
            }
        // Tells cairo that the pixels were changed directly, behind its back.
        cairo_surface_mark_dirty(overlay);
    }
    ~CairoScene() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        cairo_surface_destroy(overlay);
    }
    void Frame() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, 0, 0, kW, kH);
        cairo_fill(cr);
        // World to pixels, y down, as the camera maps it.
        auto X = [](float x) { return x * kPpu + kW / 2.0; };
        auto Y = [](float y) { return kH / 2.0 - y * kPpu; };
        for (const Region& r : regions) {
            // The region's triangles go into one path and are filled together, so the fan's shared
            // edges do not show as antialiased seams.
            for (size_t t = 0; t < r.triangles.size(); t += 3) {
                const Vec2 &a = r.points[r.triangles[t]], &b = r.points[r.triangles[t + 1]],
                           &c = r.points[r.triangles[t + 2]];
                cairo_move_to(cr, X(a.x), Y(a.y));
                cairo_line_to(cr, X(b.x), Y(b.y));
                cairo_line_to(cr, X(c.x), Y(c.y));
                cairo_close_path(cr);
            }
            cairo_set_source_rgb(cr, r.color.r, r.color.g, r.color.b);
            cairo_fill(cr);
        }
        for (const Quad& q : kOverlay) {
            // Clip and scale accumulate in the context; without save and restore the next quad
            // would be cut to this one's area.
            cairo_save(cr);
            cairo_rectangle(cr, q.x, q.y, q.w, q.h);
            cairo_clip(cr);
            cairo_translate(cr, q.x, q.y);
            cairo_scale(cr, q.w / 64.0, q.h / 64.0);
            cairo_set_source_surface(cr, overlay, 0, 0);
            // The filter belongs to the current source pattern, so it is set after the source. The
            // top bar stretches the texture 16.875 times across and 2.5 times down.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(cr, q.alpha);
            cairo_restore(cr);
        }
        cairo_surface_flush(surface);
    }
};
#endif

// Returns the mean wall time of n calls, with no warm-up; n must be above zero.
template <class F>
double MillisPerFrame(F&& frame, int n) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / n;
}

}  // namespace

static void BM_PictureFrame1080x1920(benchmark::State& state) {
    PictureScene scene;
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.screen.data());
    }
    state.counters["ours_ms"] = MillisPerFrame([&] { scene.Frame(); }, 10);
    // The worker count is global, so it is changed again as soon as the single-thread figure is
    // taken.
    RenderWorkers::SetCount(1);
    state.counters["ours_1thread_ms"] = MillisPerFrame([&] { scene.Frame(); }, 5);
    RenderWorkers::SetCount(0);
#ifdef VELMO_HAVE_CAIRO
    CairoScene cairo;
    state.counters["cairo_ms"] = MillisPerFrame([&] { cairo.Frame(); }, 10);
    // Below 1 means the engine is faster: 8 ms against 10 ms gives 0.8.
    state.counters["ratio_vs_cairo"] = state.counters["ours_ms"] / state.counters["cairo_ms"];
    state.counters["ratio_1thread_vs_cairo"] = state.counters["ours_1thread_ms"] / state.counters["cairo_ms"];
#endif
}
BENCHMARK(BM_PictureFrame1080x1920)->Unit(benchmark::kMillisecond);

// The same frame when nothing changed: the renderer reuses the cameras' result.
static void BM_PictureFrameUnchanged(benchmark::State& state) {
    PictureScene scene;
    // Has to follow the scene's construction, which switches caching off. The untimed frame after
    // it gives the renderer a result to reuse.
    Renderer::SetCaching(true);
    scene.Frame();
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.screen.data());
    }
}
BENCHMARK(BM_PictureFrameUnchanged)->Unit(benchmark::kMillisecond);

#ifdef VELMO_HAVE_CAIRO
static void BM_CairoPictureFrame1080x1920(benchmark::State& state) {
    CairoScene cairo;
    for (auto _ : state) cairo.Frame();
}
BENCHMARK(BM_CairoPictureFrame1080x1920)->Unit(benchmark::kMillisecond);
#endif
