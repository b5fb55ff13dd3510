#pragma once
// Draws the frame: every enabled camera in depth order, render-texture cameras first, then the
// screen cameras into the screen. Per camera the drawables it sees (culling mask, clip range,
// view rectangle) are drawn from far to near by world depth, ties in creation order.
//
// A camera whose view, drawables and their contents are the same as last time is not redrawn;
// the screen cameras' result is kept so an unchanged scene costs one copy into the screen. When
// only some drawables changed, just their old and new bounds are drawn again. With more than one
// screen camera the first camera's own pixels are kept apart from the later cameras' drawing over
// them: when the first camera (clearing the whole screen) moved by whole pixels, its pixels are
// shifted and only the strips it uncovers and its changes are drawn, and the later cameras draw
// over a copy of them without redrawing the first one's drawables under theirs. Either way the
// pixels come out as a full redraw would give them.
// UI composites into the screen after RenderFrame.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Drawable;

class Renderer {
public:
    struct Stats {
        uint64_t camerasDrawn = 0;   // camera passes that drew
        uint64_t camerasReused = 0;  // camera passes skipped because nothing changed
        uint64_t drawables = 0;      // drawables drawn
        uint64_t partialFrames = 0;  // screen frames that redrew only changed rectangles
    };

    // The App's render slot. The screen image follows Screen's size.
    static void RenderFrame(Image& screen);
    // Draws one camera into its target now, changed or not (a render texture, else the screen layer
    // that the next RenderFrame shows).
    static void RenderCamera(Camera& camera);

    // The screen image of the last RenderFrame, after whatever was composited onto it since; null
    // before the first frame. It must outlive its use here.
    static const Image* screen();
    // Read-back of that screen, top-down rows, RGBA8 or RGB8; false when there is none.
    static bool ReadScreen(std::vector<uint8_t>& out, bool withAlpha);

    // Forces the next frame to redraw every camera (for content the keys cannot see).
    static void Invalidate();
    static void SetCaching(bool on);
    static const Stats& stats();
    static void ResetStats();

private:
    struct Item {
        float depth;
        uint64_t sequence;
        Drawable* drawable;
        bool bounded;   // bounds known (world)
        bool prepared;  // by PrepareConcurrently, so the pass skips PreparePass
        Rect bounds;
        Rasterizer::Clip pixels;  // what it can touch of the camera's target (everything unbounded)
    };
    struct Cache {
        std::vector<uint64_t> key;
        uint64_t targetRevision = 0;
    };
    // What a screen camera drew last, to find what changed.
    struct ItemRecord {
        uint64_t sequence, content;
        Affine2 matrix;
        float depth;
        int layer;
        bool bounded;
        Rect bounds;  // world
    };
    struct CameraRecord {
        Camera* camera;
        uint64_t sequence;
        Vec3 position;
        float size;
        Rect rect;
        uint32_t mask;
        CameraClearFlags clear;
        Color background;
        int targetWidth, targetHeight;
        std::vector<Item> items;
        std::vector<ItemRecord> records;
    };

    static Renderer& Get();
    void Frame(Image& screen);
    // The drawables camera k sees into *out[k], far to near, for count cameras in one pass over
    // the drawables (each drawable's depth and bounds worked out once). Gather: one camera's into
    // items_.
    void GatherCameras(const Camera* const* cameras, std::vector<Item>* const* out, size_t count);
    void Gather(const Camera& camera);
    // What a gather needs of a camera.
    struct GatherView {
        const Camera* camera;
        float camZ;
        Rect view;
        Affine2 toPixels;
        int width, height;  // the camera's target
        std::vector<Item>* out;
    };
    // The test of drawables first to last for each view, into its out. With deferred given (on
    // render workers), a drawable whose node's world matrix is not cached goes there untested (its
    // test would write the matrix), and the others are prepared when they can.
    static void GatherRange(const GatherView* views, size_t count, Drawable* const* first, Drawable* const* last,
                            std::vector<Drawable*>* deferred);
    void BuildKey(const Camera& camera, std::vector<uint64_t>& key) const;
    // Fills out, whose items are the camera's just gathered, with the camera's state.
    void Record(Camera& camera, CameraRecord& out) const;
    // The rectangles (screen pixels) to redraw after shifting the first camera's kept pixels by
    // (dx, dy): rects for the first camera, later for the cameras after it (when they draw over
    // the first one's kept pixels, separate; else rects holds all). False when the frame must be
    // drawn whole.
    bool PlanPartial(bool separate, int& dx, int& dy, std::vector<Rasterizer::Clip>& rects,
                     std::vector<Rasterizer::Clip>& later) const;
    // Screen cameras from..to-1 into target, limited to a rectangle when given; the first camera
    // draws over black where it leaves pixels uncovered.
    void DrawScreen(Image& target, size_t from, size_t to, const Rasterizer::Clip* limit);
    // The screen pixels the cameras after the first can draw on (merged, within the screen).
    void Overlay(std::vector<Rasterizer::Clip>& out, int w, int h) const;
    // Screen rectangle r between flat (screen coordinates) and the kept, scrolled first-camera
    // pixels (base_): into them when intoBase, else out of them. DrawBase draws r again into them.
    void MoveScrolled(Image& flat, const Rasterizer::Clip& r, bool intoBase);
    void DrawBase(const Rasterizer::Clip& r);
    // Splits rows y0 .. y1 - 1 of a pass into at most maxBands bands (bandRows_) of about equal
    // work: by what the last draw of the same rows took (measured: nanoseconds a row), else by
    // itemPixels_ and, when the pass clears, by the rows it clears.
    void SplitBands(int x0, int y0, int x1, int y1, int maxBands, bool clears, const float* measured);
    // opaque: the target is shown without its alpha (the screen), so the clear colour is opaque.
    // limit, when given, narrows the pass to a rectangle of the target.
    void Draw(const Camera& camera, const std::vector<Item>& items, Image& target, bool opaque,
              const Rasterizer::Clip* limit = nullptr);
    // Several cameras' passes over one target, in order, drawn band by band in one go: the passes
    // must share no drawable (each is prepared for its own pass).
    struct PassSpec {
        const Camera* camera;
        const std::vector<Item>* items;
    };
    void DrawPasses(const PassSpec* passes, size_t count, Image& target, bool opaque, const Rasterizer::Clip* limit);
    struct PassJob;
    void DrawRenderTextureCamera(Camera& camera, bool force);
    void PruneCaches();

    static constexpr long long kMinParallelArea = 128 * 128;
    static constexpr int kMinBandRows = 16;
    // Bands a pass is split into per render worker: enough that a worker done with its own run
    // finds bands left to take where the work crowds into a few rows.
    static constexpr int kBandsPerWorker = 4;
    static constexpr size_t kRowCostTargets = 4;  // targets whose rows' costs are kept
    static constexpr size_t kGatherJob = 128;       // drawables a gather job takes at least
    std::vector<std::unique_ptr<Rasterizer>> rasterizers_;  // one per render worker
    std::vector<Camera*> cameras_;
    std::vector<Item> items_;
    // Per gather job: what it kept for each camera, and what it left to the calling thread.
    struct GatherJob {
        std::vector<std::vector<Item>> items;
        std::vector<GatherView> views;
        std::vector<Drawable*> deferred;
    };
    std::vector<GatherJob> gatherJobs_;
    std::vector<GatherView> gatherViews_;  // of the last gather, whose items' pixels they tell
    std::vector<Camera*> gatherCameras_;  // Frame's screen cameras
    std::vector<std::vector<Item>*> gatherOut_;
    std::vector<uint64_t> key_;
    std::vector<CameraRecord> screenRecords_;
    std::vector<CameraRecord> lastScreen_;
    std::vector<Rasterizer::Clip> rects_;
    std::vector<Rasterizer::Clip> laterRects_;
    std::vector<Rasterizer::Clip> overlay_, nextOverlay_;  // the later cameras' pixels: last frame's, this one's
    std::vector<Rasterizer::Clip> itemPixels_;  // per item of the passes drawn: the pixels it can touch
    std::vector<PassSpec> passSpecs_;
    std::vector<PassJob> passJobs_;  // DrawPasses' scratch
    // Per render worker: the items of its band, on cache lines of its own (as a Rasterizer).
    struct alignas(64) BandItems {
        std::vector<uint32_t> items;
    };
    std::vector<BandItems> bandItems_;
    std::vector<int> bandRows_;                 // a pass's band edges (rows), first to last
    std::vector<double> rowWeight_;             // scratch of SplitBands
    // What each row of a banded draw took, the bands' times spread over their rows: the next draw
    // of the same rows of the same target is split by it, since the items' widths miss what a
    // pixel costs (a translucent icon against a flat fill). A few targets are kept (the screen's
    // layer, render textures), each for the area it last drew.
    struct RowCosts {
        const Image* target = nullptr;
        int width = 0, height = 0;
        Rasterizer::Clip area;
        std::vector<float> ns;  // per row of the area
    };
    std::vector<RowCosts> rowCosts_;
    std::vector<int64_t> bandNs_;  // per band of the last draw
    std::unordered_map<uint64_t, Cache> caches_;  // by camera sequence
    Image layer_;                                 // the screen cameras' result
    Image back_;  // what a shift copies into, then swapped in; where base_'s redrawn rectangles are drawn
    Image base_;  // with more than one screen camera and caching: the first camera's pixels alone,
                  // and layer_ is valid only over overlay_. Kept scrolled: screen pixel (x, y) is
                  // base_'s ((x + baseX_) mod width, (y + baseY_) mod height), so a pan moves no pixel.
    int baseX_ = 0, baseY_ = 0;
    bool layerValid_ = false;
    bool baseValid_ = false;
    bool caching_ = true;
    const Image* screen_ = nullptr;
    Stats stats_;
};

}  // namespace engine
