#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorkers.h"

namespace engine {

namespace {

inline uint64_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

Rasterizer::Clip ViewportClip(const Camera& camera) {
    Rect p = camera.pixelRect();
    const float h = static_cast<float>(camera.targetHeight());
    return {math::RoundToInt(p.x), math::RoundToInt(h - p.yMax()), math::RoundToInt(p.xMax()),
            math::RoundToInt(h - p.y)};
}

// A world rectangle as the screen pixels it can touch: rounded out, with two pixels for
// anti-aliased edges and snapping, moved by (dx, dy) and clipped to the screen.
Rasterizer::Clip PixelBounds(const Affine2& toPixels, const Rect& r, int dx, int dy, int w, int h) {
    const Vec2 c[4] = {toPixels.Apply(r.min()), toPixels.Apply({r.xMax(), r.yMin()}),
                       toPixels.Apply({r.xMin(), r.yMax()}), toPixels.Apply(r.max())};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    auto px = [](float v, int lo, int hi) {
        return v != v ? lo : static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
    };
    return {px(std::floor(x0) - 2 + dx, 0, w), px(std::floor(y0) - 2 + dy, 0, h), px(std::ceil(x1) + 2 + dx, 0, w),
            px(std::ceil(y1) + 2 + dy, 0, h)};
}

}  // namespace

Renderer& Renderer::Get() {
    static Renderer r;
    return r;
}

void Renderer::RenderFrame(Image& screen) {
    Get().Frame(screen);
}

void Renderer::RenderCamera(Camera& camera) {
    Renderer& r = Get();
    if (camera.targetTexture()) {
        r.DrawRenderTextureCamera(camera, true);
        return;
    }
    const int w = Screen::Width(), h = Screen::Height();
    if (r.layer_.width() != w || r.layer_.height() != h) {
        r.layer_.Resize(w, h, Color32(0, 0, 0, 255));
    }
    r.Gather(camera);
    r.Draw(camera, r.items_, r.layer_, true);
    ++r.stats_.camerasDrawn;
    r.lastScreen_.clear();  // the layer no longer matches any frame's record
}

const Image* Renderer::screen() {
    return Get().screen_;
}

bool Renderer::ReadScreen(std::vector<uint8_t>& out, bool withAlpha) {
    const Image* s = Get().screen_;
    if (!s || s->empty()) return false;
    if (withAlpha)
        s->ReadRGBA8(out);
    else
        s->ReadRGB8(out);
    return true;
}

void Renderer::Invalidate() {
    Renderer& r = Get();
    r.caches_.clear();
    r.lastScreen_.clear();
    r.layerValid_ = false;
}

void Renderer::SetCaching(bool on) {
    Get().caching_ = on;
    if (!on) Invalidate();
}

const Renderer::Stats& Renderer::stats() {
    return Get().stats_;
}
void Renderer::ResetStats() {
    Get().stats_ = {};
}

void Renderer::Gather(const Camera& camera) {
    items_.clear();
    const float camZ = camera.node() ? camera.node()->WorldDepth() : 0.0f;
    const Rect view = camera.WorldView();
    for (Drawable* d : Drawable::All()) {
        if (!d->node() || d->pendingDestroy() || !d->isActiveAndEnabled() || !camera.Sees(d->layer()))
            continue;
        const float depth = d->SortDepth();
        const float rel = depth - camZ;
        if (!(rel >= camera.nearClip() && rel <= camera.farClip())) continue;
        Rect b;
        const bool bounded = d->WorldBounds(b);
        if (bounded && (b.xMax() < view.xMin() || b.xMin() > view.xMax() || b.yMax() < view.yMin() ||
                        b.yMin() > view.yMax()))
            continue;
        items_.push_back({depth, d->sequence(), d, bounded, b});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
}

void Renderer::BuildKey(const Camera& camera, std::vector<uint64_t>& key) const {
    const Vec3 p = camera.node() ? camera.node()->position() : Vec3{};
    const Rect r = camera.rect();
    const Color bg = camera.backgroundColor();
    key.insert(
        key.end(),
        {camera.sequence(), Bits(p.x) << 32 | Bits(p.y), Bits(camera.orthographicSize()),
         Bits(r.x) << 32 | Bits(r.y), Bits(r.width) << 32 | Bits(r.height),
         static_cast<uint64_t>(camera.cullingMask()) << 8 | static_cast<uint64_t>(camera.clearFlags()),
         Bits(bg.r) << 32 | Bits(bg.g), Bits(bg.b) << 32 | Bits(bg.a),
         static_cast<uint64_t>(camera.targetWidth()) << 32 | static_cast<uint64_t>(camera.targetHeight()),
         items_.size()});
    for (const Item& it : items_) {
        const Affine2 m = it.drawable->node()->WorldMatrix();
        key.insert(key.end(), {it.sequence, it.drawable->ContentKey(), Bits(m.a) << 32 | Bits(m.b),
                               Bits(m.c) << 32 | Bits(m.d), Bits(m.tx) << 32 | Bits(m.ty),
                               Bits(it.depth) << 32 | static_cast<uint64_t>(it.drawable->layer())});
    }
}

namespace {
struct PassJob {
    Image* target;
    std::vector<std::unique_ptr<Rasterizer>>* rasterizers;
    const Rasterizer::Clip* pixels;  // per item
    const void* items;
    size_t count;
    size_t stride;
    Affine2 worldToPixels;
    Rasterizer::Clip clip;
    Rect view;
    int bands;
};
}  // namespace

void Renderer::Draw(const Camera& camera, const std::vector<Item>& items, Image& target, bool opaque,
                    const Rasterizer::Clip* limit) {
    Rasterizer::Clip clip = ViewportClip(camera);
    if (limit) {
        clip.x0 = std::max(clip.x0, limit->x0), clip.y0 = std::max(clip.y0, limit->y0);
        clip.x1 = std::min(clip.x1, limit->x1), clip.y1 = std::min(clip.y1, limit->y1);
    }
    const int x0 = std::max(0, clip.x0), x1 = std::min(target.width(), clip.x1);
    const int y0 = std::max(0, clip.y0), y1 = std::min(target.height(), clip.y1);
    if (x1 <= x0 || y1 <= y0) return;
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        Color32 clear(camera.backgroundColor());
        // Draws must blend with the colour the player sees, not with a transparent one.
        if (opaque) clear.a = 255;
        target.FillRect(x0, y0, x1 - x0, y1 - y0, clear);
    }
    const Affine2 passMatrix = camera.WorldToPixelMatrix();
    for (const Item& it : items) it.drawable->PreparePass(passMatrix);

    // Bands of rows drawn in parallel: every pixel still sees the same draws in the same order,
    // so the result does not depend on the number of workers.
    const int workers = RenderWorkers::Count();
    while (static_cast<int>(rasterizers_.size()) < workers)
        rasterizers_.push_back(std::make_unique<Rasterizer>());
    const int rows = y1 - y0;
    const long long area = static_cast<long long>(rows) * (x1 - x0);
    const int bands = (workers == 1 || area < kMinParallelArea) ? 1 : std::min(rows / 32 + 1, workers * 2);
    const Affine2 toPixels = camera.WorldToPixelMatrix();
    itemPixels_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        itemPixels_[i] = items[i].bounded
                             ? PixelBounds(toPixels, items[i].bounds, 0, 0, target.width(), target.height())
                             : Rasterizer::Clip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    PassJob job{&target,          &rasterizers_,      itemPixels_.data(), items.data(),
                items.size(),     sizeof(Item),       camera.WorldToPixelMatrix(),
                {x0, y0, x1, y1}, camera.WorldView(), bands};
    RenderWorkers::Run(
        bands,
        [](void* ctx, int band, int worker) {
            const PassJob& j = *static_cast<const PassJob*>(ctx);
            const int h = j.clip.y1 - j.clip.y0;
            Rasterizer::Clip c = j.clip;
            c.y0 = j.clip.y0 + static_cast<int>(static_cast<long long>(h) * band / j.bands);
            c.y1 = j.clip.y0 + static_cast<int>(static_cast<long long>(h) * (band + 1) / j.bands);
            if (c.y1 <= c.y0) return;
            DrawContext dc{*j.target, *(*j.rasterizers)[worker], j.worldToPixels, c, j.view};
            const Item* items = static_cast<const Item*>(j.items);
            // Only the items whose pixels reach this band.
            for (size_t i = 0; i < j.count; ++i) {
                const Rasterizer::Clip& p = j.pixels[i];
                if (p.x1 <= c.x0 || p.x0 >= c.x1 || p.y1 <= c.y0 || p.y0 >= c.y1) continue;
                items[i].drawable->Draw(dc);
            }
        },
        &job);
    stats_.drawables += items.size();
}

void Renderer::DrawRenderTextureCamera(Camera& camera, bool force) {
    RenderTexture* rt = camera.targetTexture().get();
    if (!rt || rt->width() == 0 || rt->height() == 0) return;
    Gather(camera);
    key_.clear();
    BuildKey(camera, key_);
    Cache& cache = caches_[camera.sequence()];
    if (!force && caching_ && rt->isCreated() && cache.targetRevision == rt->revision() &&
        cache.key == key_) {
        ++stats_.camerasReused;
        return;
    }
    Draw(camera, items_, rt->Target(), false);
    ++stats_.camerasDrawn;
    cache.key.assign(key_.begin(), key_.end());
    cache.targetRevision = rt->revision();
}

void Renderer::PruneCaches() {
    for (auto it = caches_.begin(); it != caches_.end();) {
        bool alive = false;
        for (const Camera* c : Camera::All()) alive = alive || c->sequence() == it->first;
        it = alive ? std::next(it) : caches_.erase(it);
    }
}

namespace {

bool Same(const Affine2& a, const Affine2& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

long long Area(const Rasterizer::Clip& c) {
    return c.x1 > c.x0 && c.y1 > c.y0 ? static_cast<long long>(c.x1 - c.x0) * (c.y1 - c.y0) : 0;
}

// Shifts every pixel by (dx, dy); what moves in from outside is left as it was (to be redrawn).
void Shift(Image& img, int dx, int dy) {
    const int w = img.width(), h = img.height();
    const int cols = w - std::abs(dx);
    const int srcX = std::max(0, -dx), dstX = std::max(0, dx);
    auto row = [&](int y) {
        std::memmove(img.Row(y) + dstX, img.Row(y - dy) + srcX, static_cast<size_t>(cols) * sizeof(Color32));
    };
    if (dy > 0) {
        for (int y = h - 1; y >= dy; --y) row(y);
    } else {
        for (int y = 0; y < h + dy; ++y) row(y);
    }
}

}  // namespace

void Renderer::Record(Camera& camera, CameraRecord& out) const {
    out.camera = &camera;
    out.sequence = camera.sequence();
    out.position = camera.node() ? camera.node()->position() : Vec3{};
    out.size = camera.orthographicSize();
    out.rect = camera.rect();
    out.mask = camera.cullingMask();
    out.clear = camera.clearFlags();
    out.background = camera.backgroundColor();
    out.targetWidth = camera.targetWidth();
    out.targetHeight = camera.targetHeight();
    out.items.assign(items_.begin(), items_.end());
    out.records.clear();
    for (const Item& it : items_) {
        ItemRecord r;
        r.sequence = it.sequence;
        r.content = it.drawable->ContentKey();
        r.matrix = it.drawable->node()->WorldMatrix();
        r.depth = it.depth;
        r.layer = it.drawable->layer();
        r.bounded = it.bounded;
        r.bounds = it.bounds;
        out.records.push_back(r);
    }
}

bool Renderer::PlanPartial(int& dx, int& dy, std::vector<Rasterizer::Clip>& rects) const {
    dx = dy = 0;
    rects.clear();
    if (lastScreen_.size() != screenRecords_.size() || screenRecords_.empty()) return false;
    const int w = layer_.width(), h = layer_.height();
    for (size_t k = 0; k < screenRecords_.size(); ++k) {
        const CameraRecord &a = lastScreen_[k], &b = screenRecords_[k];
        if (a.sequence != b.sequence || a.size != b.size || !Same(a.rect, b.rect) || a.mask != b.mask ||
            a.clear != b.clear || !(a.background == b.background) || a.targetWidth != b.targetWidth ||
            a.targetHeight != b.targetHeight)
            return false;
        const bool moved = a.position.x != b.position.x || a.position.y != b.position.y;
        if (!moved) continue;
        // Only the first camera may move, and only when it clears all of the screen: then the kept
        // pixels are its own and shift with it.
        const Rasterizer::Clip v = ViewportClip(*b.camera);
        if (k != 0 || b.clear != CameraClearFlags::SolidColor || v.x0 > 0 || v.y0 > 0 || v.x1 < w || v.y1 < h)
            return false;
        const Affine2 m = b.camera->WorldToPixelMatrix();
        const float fx = -(b.position.x - a.position.x) * m.a, fy = -(b.position.y - a.position.y) * m.d;
        const float rx = std::round(fx), ry = std::round(fy);
        if (!(std::fabs(fx - rx) < 1e-3f && std::fabs(fy - ry) < 1e-3f)) return false;
        if (std::fabs(rx) >= w / 2 || std::fabs(ry) >= h / 2) return false;
        dx = static_cast<int>(rx), dy = static_cast<int>(ry);
    }
    // The strips a shift uncovers.
    if (dx > 0) rects.push_back({0, 0, dx, h});
    if (dx < 0) rects.push_back({w + dx, 0, w, h});
    if (dy > 0) rects.push_back({0, 0, w, dy});
    if (dy < 0) rects.push_back({0, h + dy, w, h});

    std::unordered_map<uint64_t, size_t> old;
    for (size_t k = 0; k < screenRecords_.size(); ++k) {
        const CameraRecord &a = lastScreen_[k], &b = screenRecords_[k];
        const Affine2 m = b.camera->WorldToPixelMatrix();
        // Pixels this camera left in the kept result moved with the shift, unless they are its own.
        const int ox = k == 0 ? 0 : dx, oy = k == 0 ? 0 : dy;
        const bool shifted = k != 0 && (dx != 0 || dy != 0);
        if (shifted && b.clear == CameraClearFlags::SolidColor) {
            Rasterizer::Clip v = ViewportClip(*b.camera);
            rects.push_back(v);
            rects.push_back({v.x0 + dx, v.y0 + dy, v.x1 + dx, v.y1 + dy});
        }
        old.clear();
        for (size_t i = 0; i < a.records.size(); ++i) old.emplace(a.records[i].sequence, i);
        std::vector<bool> matched(a.records.size(), false);
        size_t lastIndex = 0;
        bool first = true;
        auto dirty = [&](const ItemRecord& r, int sx, int sy) {
            if (!r.bounded) return false;
            rects.push_back(PixelBounds(m, r.bounds, sx, sy, w, h));
            return true;
        };
        for (const ItemRecord& n : b.records) {
            auto it = old.find(n.sequence);
            if (it == old.end()) {
                if (!dirty(n, 0, 0)) return false;
                continue;
            }
            const size_t i = it->second;
            // Drawing order among the items both frames hold must not change.
            if (!first && i < lastIndex) return false;
            first = false;
            lastIndex = i;
            matched[i] = true;
            const ItemRecord& o = a.records[i];
            const bool same = o.content == n.content && Same(o.matrix, n.matrix) && o.depth == n.depth &&
                              o.layer == n.layer && o.bounded == n.bounded && (!o.bounded || Same(o.bounds, n.bounds));
            if (same && !shifted) continue;
            if (!dirty(o, ox, oy) || !dirty(n, 0, 0)) return false;
        }
        for (size_t i = 0; i < a.records.size(); ++i)
            if (!matched[i] && !dirty(a.records[i], ox, oy)) return false;
    }
    // Merge rectangles whose common bounds cost no more than the two apart (a redrawn rectangle
    // comes out the same however often it is drawn, so overlaps are only work); past a share of
    // the screen a full redraw costs no more.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const Rasterizer::Clip &p = rects[i], &q = rects[j];
                const Rasterizer::Clip u{std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1),
                                         std::max(p.y1, q.y1)};
                if (Area(u) <= Area(p) + Area(q)) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const Rasterizer::Clip& c) { return Area(c) == 0; }),
                rects.end());
    long long area = 0;
    for (const Rasterizer::Clip& c : rects) area += Area(c);
    return area * 2 < static_cast<long long>(w) * h;
}

void Renderer::DrawScreen(const Rasterizer::Clip* limit) {
    if (limit) {
        layer_.FillRect(limit->x0, limit->y0, limit->x1 - limit->x0, limit->y1 - limit->y0, Color32(0, 0, 0, 255));
    } else if (screenRecords_.empty() || screenRecords_[0].clear != CameraClearFlags::SolidColor ||
               ViewportClip(*screenRecords_[0].camera).x0 > 0 || ViewportClip(*screenRecords_[0].camera).y0 > 0 ||
               ViewportClip(*screenRecords_[0].camera).x1 < layer_.width() ||
               ViewportClip(*screenRecords_[0].camera).y1 < layer_.height()) {
        layer_.Fill(Color32(0, 0, 0, 255));  // what no camera covers shows black
    }
    for (const CameraRecord& r : screenRecords_) Draw(*r.camera, r.items, layer_, true, limit);
}

void Renderer::Frame(Image& screen) {
    const int w = Screen::Width(), h = Screen::Height();
    if (screen.width() != w || screen.height() != h) screen.Resize(w, h, Color32(0, 0, 0, 255));
    screen_ = &screen;
    Camera::Enabled(cameras_);
    if (caches_.size() > 2 * Camera::All().size() + 8) PruneCaches();

    for (Camera* c : cameras_)
        if (c->targetTexture()) DrawRenderTextureCamera(*c, false);

    // Screen cameras: compared with what they drew last, since they draw over each other.
    size_t screenCameras = 0;
    for (Camera* c : cameras_) {
        if (c->targetTexture()) continue;
        if (screenRecords_.size() <= screenCameras) screenRecords_.emplace_back();
        Gather(*c);
        Record(*c, screenRecords_[screenCameras++]);
    }
    screenRecords_.resize(screenCameras);
    const bool sizeOk = layer_.width() == w && layer_.height() == h;
    int dx = 0, dy = 0;
    if (caching_ && layerValid_ && sizeOk && PlanPartial(dx, dy, rects_)) {
        if (rects_.empty()) {
            stats_.camerasReused += screenCameras;
        } else {
            if (dx != 0 || dy != 0) Shift(layer_, dx, dy);
            for (const Rasterizer::Clip& r : rects_) DrawScreen(&r);
            stats_.camerasDrawn += screenCameras;
            ++stats_.partialFrames;
        }
    } else {
        if (!sizeOk) layer_.Resize(w, h, Color32(0, 0, 0, 255));
        DrawScreen(nullptr);
        stats_.camerasDrawn += screenCameras;
        layerValid_ = true;
    }
    std::swap(lastScreen_, screenRecords_);
    // The kept records are reused as next frame's storage.
    if (!screen.empty())
        std::memcpy(screen.data(), layer_.data(), static_cast<size_t>(w) * h * sizeof(Color32));
}

}  // namespace engine
