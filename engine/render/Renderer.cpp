#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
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
    r.Draw(camera, r.layer_, true);
    r.lastScreenKey_.clear();  // the layer no longer matches any frame key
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
    r.lastScreenKey_.clear();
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
        if (d->WorldBounds(b) && (b.xMax() < view.xMin() || b.xMin() > view.xMax() ||
                                  b.yMax() < view.yMin() || b.yMin() > view.yMax()))
            continue;
        items_.push_back({depth, d->sequence(), d});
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
    const void* items;
    size_t count;
    size_t stride;
    Affine2 worldToPixels;
    Rasterizer::Clip clip;
    Rect view;
    int bands;
};
}  // namespace

void Renderer::Draw(const Camera& camera, Image& target, bool opaque) {
    const Rasterizer::Clip clip = ViewportClip(camera);
    const int x0 = std::max(0, clip.x0), x1 = std::min(target.width(), clip.x1);
    const int y0 = std::max(0, clip.y0), y1 = std::min(target.height(), clip.y1);
    if (x1 <= x0 || y1 <= y0) return;
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
        Color32 clear(camera.backgroundColor());
        // Draws must blend with the colour the player sees, not with a transparent one.
        if (opaque) clear.a = 255;
        target.FillRect(x0, y0, x1 - x0, y1 - y0, clear);
    }
    for (const Item& it : items_) it.drawable->PrepareDraw();

    // Bands of rows drawn in parallel: every pixel still sees the same draws in the same order,
    // so the result does not depend on the number of workers.
    const int workers = RenderWorkers::Count();
    while (static_cast<int>(rasterizers_.size()) < workers)
        rasterizers_.push_back(std::make_unique<Rasterizer>());
    const int rows = y1 - y0;
    const long long area = static_cast<long long>(rows) * (x1 - x0);
    const int bands = (workers == 1 || area < kMinParallelArea) ? 1 : std::min(rows / 16 + 1, workers * 4);
    PassJob job{&target,          &rasterizers_,      items_.data(),
                items_.size(),    sizeof(Item),       camera.WorldToPixelMatrix(),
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
            for (size_t i = 0; i < j.count; ++i) items[i].drawable->Draw(dc);
        },
        &job);
    ++stats_.camerasDrawn;
    stats_.drawables += items_.size();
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
    Draw(camera, rt->Target(), false);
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

void Renderer::Frame(Image& screen) {
    const int w = Screen::Width(), h = Screen::Height();
    if (screen.width() != w || screen.height() != h) screen.Resize(w, h, Color32(0, 0, 0, 255));
    screen_ = &screen;
    Camera::Enabled(cameras_);
    if (caches_.size() > 2 * Camera::All().size() + 8) PruneCaches();

    for (Camera* c : cameras_)
        if (c->targetTexture()) DrawRenderTextureCamera(*c, false);

    // Screen cameras: one key over all of them, since they draw over each other.
    screenKey_.clear();
    screenKey_.push_back(static_cast<uint64_t>(w) << 32 | static_cast<uint64_t>(h));  // never empty
    size_t screenCameras = 0;
    for (Camera* c : cameras_) {
        if (c->targetTexture()) continue;
        Gather(*c);
        BuildKey(*c, screenKey_);
        ++screenCameras;
    }
    const bool sizeOk = layer_.width() == w && layer_.height() == h;
    if (caching_ && layerValid_ && sizeOk && screenKey_ == lastScreenKey_) {
        stats_.camerasReused += screenCameras;
    } else {
        if (!sizeOk) layer_.Resize(w, h, Color32(0, 0, 0, 255));
        layer_.Fill(Color32(0, 0, 0, 255));
        for (Camera* c : cameras_) {
            if (c->targetTexture()) continue;
            Gather(*c);
            Draw(*c, layer_, true);
        }
        lastScreenKey_.assign(screenKey_.begin(), screenKey_.end());
        layerValid_ = true;
    }
    if (!screen.empty())
        std::memcpy(screen.data(), layer_.data(), static_cast<size_t>(w) * h * sizeof(Color32));
}

}  // namespace engine
