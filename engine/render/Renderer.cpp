#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// std::floor and std::ceil without a library call (every drawable's bounds go through them each
// frame): a float with a fraction lies below 2^23, where the int conversion is exact; the others,
// infinities and NaN come back as they are. Only the sign of a zero result can differ.
inline float FloorPixel(float v) {
    if (!(std::fabs(v) < 8388608.0f)) return v;
    const float t = static_cast<float>(static_cast<int>(v));
    return t > v ? t - 1 : t;
}
inline float CeilPixel(float v) {
    if (!(std::fabs(v) < 8388608.0f)) return v;
    const float t = static_cast<float>(static_cast<int>(v));
    return t < v ? t + 1 : t;
}

// A world rectangle as the screen pixels it can touch: rounded out, with two pixels for
// anti-aliased edges and snapping, moved by (dx, dy) and clipped to the screen.
Rasterizer::Clip PixelBounds(const Affine2& toPixels, const Rect& r, int dx, int dy, int w, int h) {
#if defined(__SSE2__)
    // The four corners at once, each coordinate with Apply's operations in Apply's order.
    const __m128 cx = _mm_setr_ps(r.xMin(), r.xMax(), r.xMin(), r.xMax());
    const __m128 cy = _mm_setr_ps(r.yMin(), r.yMin(), r.yMax(), r.yMax());
    const __m128 xs = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(toPixels.a), cx), _mm_mul_ps(_mm_set1_ps(toPixels.c), cy)),
        _mm_set1_ps(toPixels.tx));
    const __m128 ys = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(toPixels.b), cx), _mm_mul_ps(_mm_set1_ps(toPixels.d), cy)),
        _mm_set1_ps(toPixels.ty));
    // Without a NaN the corners' order cannot change the extremes (a zero's sign can, which
    // rounding to pixels drops), and the rest is the code below on four lanes: x0 y0 rounded
    // down, x1 y1 up, moved, clipped. With one, the corners go one by one.
    if (_mm_movemask_ps(_mm_cmpunord_ps(xs, ys)) == 0) {
        auto lowest = [](__m128 v) {
            v = _mm_min_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
            return _mm_min_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
        };
        auto highest = [](__m128 v) {
            v = _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
            return _mm_max_ps(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
        };
        const __m128 e =
            _mm_movelh_ps(_mm_unpacklo_ps(lowest(xs), lowest(ys)), _mm_unpacklo_ps(highest(xs), highest(ys)));
        // FloorPixel on x0 y0 (one less where the truncation lies above), CeilPixel on x1 y1.
        const __m128 t = _mm_cvtepi32_ps(_mm_cvttps_epi32(e));
        __m128 rounded = _mm_add_ps(_mm_sub_ps(t, _mm_and_ps(_mm_cmpgt_ps(t, e), _mm_setr_ps(1, 1, 0, 0))),
                                    _mm_and_ps(_mm_cmplt_ps(t, e), _mm_setr_ps(0, 0, 1, 1)));
        const __m128 big = _mm_cmpnlt_ps(_mm_andnot_ps(_mm_set1_ps(-0.0f), e), _mm_set1_ps(8388608.0f));
        rounded = _mm_or_ps(_mm_and_ps(big, e), _mm_andnot_ps(big, rounded));
        const __m128 moved = _mm_add_ps(_mm_add_ps(rounded, _mm_setr_ps(-2, -2, 2, 2)),
                                        _mm_cvtepi32_ps(_mm_setr_epi32(dx, dy, dx, dy)));
        const __m128 limit = _mm_cvtepi32_ps(_mm_setr_epi32(w, h, w, h));
        const __m128i c = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(moved, _mm_setzero_ps()), limit));
        alignas(16) int side[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(side), c);
        return {side[0], side[1], side[2], side[3]};
    }
#endif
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
    return {px(FloorPixel(x0) - 2 + dx, 0, w), px(FloorPixel(y0) - 2 + dy, 0, h), px(CeilPixel(x1) + 2 + dx, 0, w),
            px(CeilPixel(y1) + 2 + dy, 0, h)};
}

bool Same(const Affine2& a, const Affine2& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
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
    r.baseValid_ = false;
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
    r.baseValid_ = false;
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

void Renderer::GatherRange(const GatherView* views, size_t count, Drawable* const* first, Drawable* const* last,
                           std::vector<Drawable*>* deferred) {
    // The drawables lie all over the heap, and a frame's drawing has pushed them out of the cache:
    // each is fetched a few items ahead, its node a few after that. The layer tests come before
    // the node's, so cameras skip what they do not see without reaching the node.
    for (Drawable* const* at = first; at != last; ++at) {
        if (last - at > 8) __builtin_prefetch(at[8]);
        if (last - at > 4) __builtin_prefetch(at[4]->node());
        Drawable* d = *at;
        if (!d->node() || d->pendingDestroy()) continue;
        bool seen = false;
        for (size_t v = 0; v < count && !seen; ++v) seen = views[v].camera->Sees(d->layer());
        if (!seen || !d->isActiveAndEnabled()) continue;
        if (deferred && !d->node()->worldCached()) {
            deferred->push_back(d);
            continue;
        }
        const float depth = d->SortDepth();
        Rect b;
        bool bounded = false, tested = false, prepared = false, tried = false;
        for (size_t v = 0; v < count; ++v) {
            const GatherView& g = views[v];
            const Camera& camera = *g.camera;
            if (!camera.Sees(d->layer())) continue;
            const float rel = depth - g.camZ;
            if (!(rel >= camera.nearClip() && rel <= camera.farClip())) continue;
            if (!tested) bounded = d->WorldBounds(b), tested = true;
            const Rect& view = g.view;
            if (bounded && (b.xMax() < view.xMin() || b.xMin() > view.xMax() || b.yMax() < view.yMin() ||
                            b.yMin() > view.yMax()))
                continue;
            if (!tried) prepared = deferred && d->PrepareConcurrently(), tried = true;
            const Rasterizer::Clip pixels = bounded ? PixelBounds(g.toPixels, b, 0, 0, g.width, g.height)
                                                    : Rasterizer::Clip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
            g.out->push_back({depth, d->sequence(), d, bounded, prepared, b, pixels});
        }
    }
}

void Renderer::GatherCameras(const Camera* const* cameras, std::vector<Item>* const* out, size_t count) {
    std::vector<GatherView>& views = gatherViews_;
    views.clear();
    for (size_t k = 0; k < count; ++k) {
        const Camera& c = *cameras[k];
        out[k]->clear();
        views.push_back({&c, c.node() ? c.node()->WorldDepth() : 0.0f, c.WorldView(), c.WorldToPixelMatrix(),
                         c.targetWidth(), c.targetHeight(), out[k]});
    }
    const std::vector<Drawable*>& all = Drawable::All();
    // Many drawables are tested (and prepared where they can be) on the workers, a run of them
    // each; those left (a node whose world matrix must be worked out first) are tested here after
    // them. Items come out in creation order but for those, which the sort below places.
    const size_t workers = static_cast<size_t>(RenderWorkers::Count());
    const size_t jobs = workers > 1 ? std::min(all.size() / kGatherJob, workers * 2) : 0;
    if (jobs < 2) {
        GatherRange(views.data(), count, all.data(), all.data() + all.size(), nullptr);
    } else {
        if (gatherJobs_.size() < jobs) gatherJobs_.resize(jobs);
        for (size_t j = 0; j < jobs; ++j) {
            GatherJob& job = gatherJobs_[j];
            if (job.items.size() < count) job.items.resize(count);
            job.views.assign(views.begin(), views.end());
            for (size_t k = 0; k < count; ++k) {
                job.items[k].clear();
                job.views[k].out = &job.items[k];
            }
            job.deferred.clear();
        }
        struct Ctx {
            const std::vector<Drawable*>* all;
            GatherJob* jobs;
            size_t count, n;
        } ctx{&all, gatherJobs_.data(), count, jobs};
        RenderWorkers::Run(
            static_cast<int>(jobs),
            [](void* c, int job, int) {
                const Ctx& x = *static_cast<const Ctx*>(c);
                const size_t n = x.all->size(), k = static_cast<size_t>(job);
                GatherJob& j = x.jobs[k];
                GatherRange(j.views.data(), x.count, x.all->data() + n * k / x.n, x.all->data() + n * (k + 1) / x.n,
                            &j.deferred);
            },
            &ctx);
        for (size_t k = 0; k < count; ++k)
            for (size_t j = 0; j < jobs; ++j)
                out[k]->insert(out[k]->end(), gatherJobs_[j].items[k].begin(), gatherJobs_[j].items[k].end());
        for (size_t j = 0; j < jobs; ++j) {
            const std::vector<Drawable*>& d = gatherJobs_[j].deferred;
            GatherRange(views.data(), count, d.data(), d.data() + d.size(), nullptr);
        }
    }
    // Far to near, then in creation order. The items come in creation order, so mostly sorted
    // already: only the tail from the first one out of order is sorted, then merged in.
    auto before = [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    };
    for (size_t k = 0; k < count; ++k) {
        std::vector<Item>& items = *out[k];
        const auto tail = std::is_sorted_until(items.begin(), items.end(), before);
        if (tail != items.end()) {
            std::sort(tail, items.end(), before);
            std::inplace_merge(items.begin(), tail, items.end(), before);
        }
    }
}

void Renderer::Gather(const Camera& camera) {
    const Camera* c = &camera;
    std::vector<Item>* out = &items_;
    GatherCameras(&c, &out, 1);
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

struct Renderer::PassJob {
    const Rasterizer::Clip* pixels;  // per item
    const Item* items;
    size_t count;
    Affine2 worldToPixels;
    Rasterizer::Clip clip;
    Rect view;
    bool clears;
    Color32 clear;
};

void Renderer::SplitBands(int x0, int y0, int x1, int y1, int maxBands, bool clears, const float* measured) {
    bandRows_.assign(1, y0);
    if (maxBands > 1) {
        const int rows = y1 - y0;
        rowWeight_.assign(static_cast<size_t>(rows) + 1, 0);
        double total = 0;  // rowWeight_[r] becomes the weight of rows 0 .. r
        if (measured) {
            for (int r = 0; r < rows; ++r) rowWeight_[static_cast<size_t>(r)] = (total += measured[r]);
        } else {
            // Each row weighs the width of every item over it, plus its width when the pass clears
            // it, so the bands share the drawing evenly where it crowds into a few rows (a UI bar
            // over a camera that clears nothing).
            for (const Rasterizer::Clip& p : itemPixels_) {
                const int a = std::max(p.y0, y0), b = std::min(p.y1, y1);
                const long long wdt = std::min(p.x1, x1) - static_cast<long long>(std::max(p.x0, x0));
                if (a >= b || wdt <= 0) continue;
                rowWeight_[static_cast<size_t>(a - y0)] += static_cast<double>(wdt);
                rowWeight_[static_cast<size_t>(b - y0)] -= static_cast<double>(wdt);
            }
            double running = 0;
            for (int r = 0; r < rows; ++r) {
                running += rowWeight_[static_cast<size_t>(r)];
                rowWeight_[static_cast<size_t>(r)] = (total += running + (clears ? x1 - x0 : 0));
            }
        }
        // Band b ends after the first row where b / maxBands of the weight is reached, and holds
        // at least kMinBandRows rows; what is left after the last split is one band.
        int start = 0;
        for (int b = 1; b < maxBands; ++b) {
            const double share = total * b / maxBands;
            int end = start + kMinBandRows;
            while (end < rows && rowWeight_[static_cast<size_t>(end - 1)] < share) ++end;
            if (rows - end < kMinBandRows) break;
            bandRows_.push_back(y0 + end);
            start = end;
        }
    }
    bandRows_.push_back(y1);
}

void Renderer::Draw(const Camera& camera, const std::vector<Item>& items, Image& target, bool opaque,
                    const Rasterizer::Clip* limit) {
    const PassSpec pass{&camera, &items};
    DrawPasses(&pass, 1, target, opaque, limit);
}

void Renderer::DrawPasses(const PassSpec* specs, size_t count, Image& target, bool opaque,
                          const Rasterizer::Clip* limit) {
    size_t total = 0;
    for (size_t k = 0; k < count; ++k) total += specs[k].items->size();
    itemPixels_.resize(total);
    std::vector<PassJob>& passes = passJobs_;
    passes.clear();
    int ux0 = INT_MAX, uy0 = INT_MAX, ux1 = INT_MIN, uy1 = INT_MIN;
    bool anyClears = false;
    size_t offset = 0;
    for (size_t k = 0; k < count; ++k) {
        const Camera& camera = *specs[k].camera;
        const std::vector<Item>& items = *specs[k].items;
        Rasterizer::Clip clip = ViewportClip(camera);
        if (limit) {
            clip.x0 = std::max(clip.x0, limit->x0), clip.y0 = std::max(clip.y0, limit->y0);
            clip.x1 = std::min(clip.x1, limit->x1), clip.y1 = std::min(clip.y1, limit->y1);
        }
        const int x0 = std::max(0, clip.x0), x1 = std::min(target.width(), clip.x1);
        const int y0 = std::max(0, clip.y0), y1 = std::min(target.height(), clip.y1);
        if (x1 <= x0 || y1 <= y0) continue;
        // The clear is done by the bands, each on its own rows.
        const bool clears = camera.clearFlags() == CameraClearFlags::SolidColor;
        Color32 clear(camera.backgroundColor());
        // Draws must blend with the colour the player sees, not with a transparent one.
        if (opaque) clear.a = 255;
        const Affine2 toPixels = camera.WorldToPixelMatrix();
        for (size_t i = 0; i < items.size(); ++i) {
            if (i + 8 < items.size() && !items[i + 8].prepared) __builtin_prefetch(items[i + 8].drawable);
            if (!items[i].prepared) items[i].drawable->PreparePass(toPixels);
        }
        // The last gather's items came with their pixels, when they were for this target.
        bool gathered = false;
        for (const GatherView& g : gatherViews_)
            gathered = gathered || (g.out == &items && g.width == target.width() && g.height == target.height() &&
                                    Same(g.toPixels, toPixels));
        Rasterizer::Clip* pixels = itemPixels_.data() + offset;
        for (size_t i = 0; i < items.size(); ++i)
            pixels[i] = gathered         ? items[i].pixels
                        : items[i].bounded ? PixelBounds(toPixels, items[i].bounds, 0, 0, target.width(), target.height())
                                           : Rasterizer::Clip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        offset += items.size();
        passes.push_back(
            {pixels, items.data(), items.size(), toPixels, {x0, y0, x1, y1}, camera.WorldView(), clears, clear});
        ux0 = std::min(ux0, x0), uy0 = std::min(uy0, y0), ux1 = std::max(ux1, x1), uy1 = std::max(uy1, y1);
        anyClears = anyClears || clears;
        stats_.drawables += items.size();
    }
    if (passes.empty()) return;
    itemPixels_.resize(offset);

    // Bands of rows drawn in parallel, each drawing every pass over its rows in turn: every pixel
    // still sees the same draws in the same order, so the result does not depend on the number of
    // workers, and the passes need no wait between them (none draws outside its rows).
    const int workers = RenderWorkers::Count();
    while (static_cast<int>(rasterizers_.size()) < workers)
        rasterizers_.push_back(std::make_unique<Rasterizer>());
    if (bandItems_.size() < rasterizers_.size()) bandItems_.resize(rasterizers_.size());
    const int rows = uy1 - uy0;
    const long long area = static_cast<long long>(rows) * (ux1 - ux0);
    const int maxBands = (workers == 1 || area < kMinParallelArea) ? 1 : std::min(rows / kMinBandRows + 1, workers * kBandsPerWorker);
    const Rasterizer::Clip drawn{ux0, uy0, ux1, uy1};
    RowCosts* costs = nullptr;
    for (RowCosts& c : rowCosts_)
        if (c.target == &target && c.width == target.width() && c.height == target.height()) costs = &c;
    const bool measured = costs && costs->area.x0 == ux0 && costs->area.x1 == ux1 && costs->area.y0 == uy0 &&
                          costs->area.y1 == uy1 && costs->ns.size() == static_cast<size_t>(rows);
    SplitBands(ux0, uy0, ux1, uy1, maxBands, anyClears, measured ? costs->ns.data() : nullptr);
    const int bands = static_cast<int>(bandRows_.size()) - 1;
    bandNs_.assign(static_cast<size_t>(bands), 0);
    struct BandJobs {
        Image* target;
        std::vector<std::unique_ptr<Rasterizer>>* rasterizers;
        std::vector<BandItems>* bandItems;
        const PassJob* passes;
        size_t count;
        const int* bandRows;  // band b holds rows bandRows[b] .. bandRows[b + 1] - 1
        int64_t* bandNs;
    } jobs{&target, &rasterizers_, &bandItems_, passes.data(), passes.size(), bandRows_.data(), bandNs_.data()};
    RenderWorkers::Run(
        bands,
        [](void* ctx, int band, int worker) {
            const BandJobs& b = *static_cast<const BandJobs*>(ctx);
            const auto start = std::chrono::steady_clock::now();
            for (size_t k = 0; k < b.count; ++k) {
                const PassJob& j = b.passes[k];
                Rasterizer::Clip c = j.clip;
                c.y0 = std::max(c.y0, b.bandRows[band]);
                c.y1 = std::min(c.y1, b.bandRows[band + 1]);
                if (c.y1 <= c.y0) continue;
                if (j.clears) b.target->FillRect(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0, j.clear);
                DrawContext dc{*b.target, *(*b.rasterizers)[worker], j.worldToPixels, c, j.view};
                // Only the items whose pixels reach this band, each drawable fetched a few draws
                // ahead (as in Gather), its node after it.
                std::vector<uint32_t>& mine = (*b.bandItems)[worker].items;
                mine.clear();
                for (size_t i = 0; i < j.count; ++i) {
                    const Rasterizer::Clip& p = j.pixels[i];
                    if (p.x1 <= c.x0 || p.x0 >= c.x1 || p.y1 <= c.y0 || p.y0 >= c.y1) continue;
                    mine.push_back(static_cast<uint32_t>(i));
                }
                for (size_t k = 0; k < mine.size(); ++k) {
                    if (k + 4 < mine.size()) __builtin_prefetch(j.items[mine[k + 4]].drawable);
                    if (k + 2 < mine.size()) __builtin_prefetch(j.items[mine[k + 2]].drawable->node());
                    j.items[mine[k]].drawable->Draw(dc);
                }
            }
            b.bandNs[band] =
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        },
        &jobs);
    if (bands < 2) return;
    // Each band's time spread over its rows, half and half with what the rows took before: one
    // slow band (the worker lost its core for a while) only moves the next split part of the way.
    if (!costs) {
        if (rowCosts_.size() >= kRowCostTargets) rowCosts_.erase(rowCosts_.begin());
        costs = &rowCosts_.emplace_back();
        costs->target = &target;
    }
    costs->width = target.width();
    costs->height = target.height();
    costs->area = drawn;
    costs->ns.resize(static_cast<size_t>(rows));
    for (int k = 0; k < bands; ++k) {
        const int r0 = bandRows_[static_cast<size_t>(k)] - uy0, r1 = bandRows_[static_cast<size_t>(k) + 1] - uy0;
        const float perRow = static_cast<float>(bandNs_[static_cast<size_t>(k)]) / static_cast<float>(r1 - r0);
        for (int r = r0; r < r1; ++r) {
            float& c = costs->ns[static_cast<size_t>(r)];
            c = measured ? 0.5f * (c + perRow) : perRow;
        }
    }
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

bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

long long Area(const Rasterizer::Clip& c) {
    return c.x1 > c.x0 && c.y1 > c.y0 ? static_cast<long long>(c.x1 - c.x0) * (c.y1 - c.y0) : 0;
}

// Runs fn(y0, y1) over bands of rows on the render workers.
template <class F>
void ForRows(int h, F&& fn) {
    const int bands = std::max(1, std::min(RenderWorkers::Count() * 2, h / 64));
    struct Ctx {
        F* fn;
        int h, bands;
    } ctx{&fn, h, bands};
    RenderWorkers::Run(
        bands,
        [](void* c, int band, int) {
            const Ctx& x = *static_cast<const Ctx*>(c);
            (*x.fn)(static_cast<int>(static_cast<long long>(x.h) * band / x.bands),
                    static_cast<int>(static_cast<long long>(x.h) * (band + 1) / x.bands));
        },
        &ctx);
}

// to = from with every pixel moved by (dx, dy); what moves in from outside is left as it was (to
// be redrawn). Rows are independent, so the workers share them.
void Shift(const Image& from, Image& to, int dx, int dy) {
    const int w = from.width(), h = from.height();
    if (to.width() != w || to.height() != h) to.Resize(w, h, Color32(0, 0, 0, 255));
    const int cols = w - std::abs(dx);
    const int srcX = std::max(0, -dx), dstX = std::max(0, dx);
    ForRows(h, [&](int y0, int y1) {
        for (int y = std::max(y0, dy); y < std::min(y1, h + dy); ++y)
            std::memcpy(to.Row(y) + dstX, from.Row(y - dy) + srcX, static_cast<size_t>(cols) * sizeof(Color32));
    });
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
    out.records.clear();
    // Only the next frame's plan reads the records, and without caching nothing is planned.
    if (!caching_) return;
    const std::vector<Item>& items = out.items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + 8 < items.size()) __builtin_prefetch(items[i + 8].drawable);  // as in Gather
        const Item& it = items[i];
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

namespace {

// Merges rectangles whose common bounds cost no more than the two apart (a redrawn rectangle comes
// out the same however often it is drawn, so overlaps are only work) and drops empty ones; returns
// the area left.
long long Merge(std::vector<Rasterizer::Clip>& rects) {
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
    return area;
}

bool SameRects(const std::vector<Rasterizer::Clip>& a, const std::vector<Rasterizer::Clip>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x0 != b[i].x0 || a[i].y0 != b[i].y0 || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1) return false;
    return true;
}

// Calls fn(physical x, screen x, count) for the pieces of screen columns x0 .. x1 - 1 in an image
// kept scrolled by ox columns (see Renderer::base_).
template <class F>
void ScrolledPieces(int w, int ox, int x0, int x1, F&& fn) {
    const int split = w - ox;  // the first screen column that wraps to physical column 0
    if (x0 < split) fn(x0 + ox, x0, std::min(x1, split) - x0);
    if (x1 > split) fn(std::max(x0, split) - split, std::max(x0, split), x1 - std::max(x0, split));
}

}  // namespace

void Renderer::MoveScrolled(Image& flat, const Rasterizer::Clip& r, bool intoBase) {
    const int w = base_.width(), h = base_.height();
    const int x0 = std::max(0, r.x0), x1 = std::min(w, r.x1), y0 = std::max(0, r.y0), y1 = std::min(h, r.y1);
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y) {
        Color32* kept = base_.Row((y + baseY_) % h);
        Color32* row = flat.Row(y);
        ScrolledPieces(w, baseX_, x0, x1, [&](int px, int sx, int n) {
            if (intoBase)
                std::memcpy(kept + px, row + sx, static_cast<size_t>(n) * sizeof(Color32));
            else
                std::memcpy(row + sx, kept + px, static_cast<size_t>(n) * sizeof(Color32));
        });
    }
}

void Renderer::DrawBase(const Rasterizer::Clip& r) {
    if (baseX_ == 0 && baseY_ == 0) {
        DrawScreen(base_, 0, 1, &r);
        return;
    }
    // Drawn in screen coordinates beside the kept pixels, then moved in.
    if (back_.width() != base_.width() || back_.height() != base_.height())
        back_.Resize(base_.width(), base_.height(), Color32(0, 0, 0, 255));
    DrawScreen(back_, 0, 1, &r);
    MoveScrolled(back_, r, true);
}

bool Renderer::PlanPartial(bool separate, int& dx, int& dy, std::vector<Rasterizer::Clip>& rects,
                           std::vector<Rasterizer::Clip>& later) const {
    dx = dy = 0;
    rects.clear();
    later.clear();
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
        std::vector<Rasterizer::Clip>& out = separate && k != 0 ? later : rects;
        // Pixels a later camera left in the kept result moved with the shift, unless they are kept
        // apart (then the later cameras draw again over all of the shifted pixels).
        const bool shifted = !separate && k != 0 && (dx != 0 || dy != 0);
        const int ox = shifted ? dx : 0, oy = shifted ? dy : 0;
        if (shifted && b.clear == CameraClearFlags::SolidColor) {
            Rasterizer::Clip v = ViewportClip(*b.camera);
            out.push_back(v);
            out.push_back({v.x0 + dx, v.y0 + dy, v.x1 + dx, v.y1 + dy});
        }
        old.clear();
        for (size_t i = 0; i < a.records.size(); ++i) old.emplace(a.records[i].sequence, i);
        std::vector<bool> matched(a.records.size(), false);
        size_t lastIndex = 0;
        bool first = true;
        auto dirty = [&](const ItemRecord& r, int sx, int sy) {
            if (!r.bounded) return false;
            out.push_back(PixelBounds(m, r.bounds, sx, sy, w, h));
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
    // Past a share of the screen a full redraw costs no more.
    const long long area = Merge(rects);
    Merge(later);
    return area * 2 < static_cast<long long>(w) * h;
}

void Renderer::DrawScreen(Image& target, size_t from, size_t to, const Rasterizer::Clip* limit) {
    if (from == 0) {
        if (limit) {
            target.FillRect(limit->x0, limit->y0, limit->x1 - limit->x0, limit->y1 - limit->y0, Color32(0, 0, 0, 255));
        } else if (screenRecords_.empty() || screenRecords_[0].clear != CameraClearFlags::SolidColor ||
                   ViewportClip(*screenRecords_[0].camera).x0 > 0 || ViewportClip(*screenRecords_[0].camera).y0 > 0 ||
                   ViewportClip(*screenRecords_[0].camera).x1 < target.width() ||
                   ViewportClip(*screenRecords_[0].camera).y1 < target.height()) {
            target.Fill(Color32(0, 0, 0, 255));  // what no camera covers shows black
        }
    }
    // Cameras that see no layer in common share no drawable, so each drawable is prepared for one
    // pass only and they can all be drawn band by band in one go.
    to = std::min(to, screenRecords_.size());
    uint32_t seen = 0;
    bool disjoint = true;
    for (size_t k = from; k < to; ++k) {
        disjoint = disjoint && (seen & screenRecords_[k].mask) == 0;
        seen |= screenRecords_[k].mask;
    }
    if (disjoint) {
        passSpecs_.clear();
        for (size_t k = from; k < to; ++k) passSpecs_.push_back({screenRecords_[k].camera, &screenRecords_[k].items});
        DrawPasses(passSpecs_.data(), passSpecs_.size(), target, true, limit);
        return;
    }
    for (size_t k = from; k < to; ++k) Draw(*screenRecords_[k].camera, screenRecords_[k].items, target, true, limit);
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
    gatherCameras_.clear();
    for (Camera* c : cameras_)
        if (!c->targetTexture()) gatherCameras_.push_back(c);
    const size_t screenCameras = gatherCameras_.size();
    screenRecords_.resize(screenCameras);
    gatherOut_.clear();
    for (CameraRecord& r : screenRecords_) gatherOut_.push_back(&r.items);
    GatherCameras(gatherCameras_.data(), gatherOut_.data(), screenCameras);
    for (size_t k = 0; k < screenCameras; ++k) Record(*gatherCameras_[k], screenRecords_[k]);
    const bool sizeOk = layer_.width() == w && layer_.height() == h;
    // With more than one screen camera the first one's pixels are kept apart (base_), and layer_
    // holds the later cameras' drawing over them only where they can draw (overlay_), so the later
    // ones draw again without redrawing what lies under their drawables, and the screen is base_
    // with layer_'s overlay on it.
    const bool separate = caching_ && screenCameras > 1;
    const bool baseOk = !separate || (baseValid_ && base_.width() == w && base_.height() == h);
    int dx = 0, dy = 0;
    if (separate) Overlay(nextOverlay_, w, h);
    // Recomposes layer_ over rectangles: the first camera's pixels, the later cameras over them.
    auto compose = [&](const std::vector<Rasterizer::Clip>& rects) {
        for (const Rasterizer::Clip& r : rects) {
            MoveScrolled(layer_, r, false);
            DrawScreen(layer_, 1, screenCameras, &r);
        }
    };
    if (caching_ && layerValid_ && sizeOk && baseOk && PlanPartial(separate, dx, dy, rects_, laterRects_)) {
        const bool shift = dx != 0 || dy != 0;
        if (!separate) {
            if (rects_.empty() && !shift) {
                stats_.camerasReused += screenCameras;
            } else {
                if (shift) {
                    Shift(layer_, back_, dx, dy);
                    std::swap(layer_, back_);
                }
                for (const Rasterizer::Clip& r : rects_) DrawScreen(layer_, 0, screenCameras, &r);
                stats_.camerasDrawn += screenCameras;
                ++stats_.partialFrames;
            }
        } else {
            const bool overlayMoved = !SameRects(overlay_, nextOverlay_);
            if (rects_.empty() && laterRects_.empty() && !shift && !overlayMoved) {
                stats_.camerasReused += screenCameras;
            } else {
                if (shift) {
                    // What was at screen (x, y) is now at (x + dx, y + dy): only the offset moves.
                    baseX_ = ((baseX_ - dx) % w + w) % w;
                    baseY_ = ((baseY_ - dy) % h + h) % h;
                }
                for (const Rasterizer::Clip& r : rects_) DrawBase(r);
                if (shift || overlayMoved) {
                    // Every pixel under the later cameras' drawables may have changed.
                    compose(nextOverlay_);
                } else {
                    laterRects_.insert(laterRects_.end(), rects_.begin(), rects_.end());
                    Merge(laterRects_);
                    compose(laterRects_);
                }
                stats_.camerasDrawn += screenCameras;
                ++stats_.partialFrames;
            }
        }
    } else if (!caching_ && !screen.empty()) {
        // Nothing is kept for the next frame: draw straight into the screen.
        DrawScreen(screen, 0, screenCameras, nullptr);
        stats_.camerasDrawn += screenCameras;
        layerValid_ = false;
        baseValid_ = false;
        std::swap(lastScreen_, screenRecords_);
        return;
    } else {
        if (!sizeOk) layer_.Resize(w, h, Color32(0, 0, 0, 255));
        if (separate) {
            if (base_.width() != w || base_.height() != h) base_.Resize(w, h, Color32(0, 0, 0, 255));
            baseX_ = baseY_ = 0;
            DrawScreen(base_, 0, 1, nullptr);
            compose(nextOverlay_);
            baseValid_ = true;
        } else {
            DrawScreen(layer_, 0, screenCameras, nullptr);
            baseValid_ = false;
        }
        stats_.camerasDrawn += screenCameras;
        layerValid_ = true;
    }
    std::swap(lastScreen_, screenRecords_);
    // The kept records are reused as next frame's storage.
    if (screen.empty()) return;
    if (separate) std::swap(overlay_, nextOverlay_);
    // Row by row, so the overlay's pixels overwrite the first camera's while the row is in cache.
    ForRows(h, [&](int y0, int y1) {
        if (!separate) {
            std::memcpy(screen.Row(y0), layer_.Row(y0), static_cast<size_t>(y1 - y0) * w * sizeof(Color32));
            return;
        }
        for (int y = y0; y < y1; ++y) {
            Color32* out = screen.Row(y);
            const Color32* in = base_.Row((y + baseY_) % h);
            ScrolledPieces(w, baseX_, 0, w, [&](int px, int sx, int n) {
                std::memcpy(out + sx, in + px, static_cast<size_t>(n) * sizeof(Color32));
            });
            for (const Rasterizer::Clip& r : overlay_)
                if (y >= r.y0 && y < r.y1)
                    std::memcpy(out + r.x0, layer_.Row(y) + r.x0,
                                static_cast<size_t>(r.x1 - r.x0) * sizeof(Color32));
        }
    });
}

void Renderer::Overlay(std::vector<Rasterizer::Clip>& out, int w, int h) const {
    out.clear();
    for (size_t k = 1; k < screenRecords_.size(); ++k) {
        const CameraRecord& r = screenRecords_[k];
        const Affine2 m = r.camera->WorldToPixelMatrix();
        const Rasterizer::Clip v = ViewportClip(*r.camera);
        auto clipped = [&](Rasterizer::Clip c) {
            c.x0 = std::clamp(c.x0, 0, w), c.x1 = std::clamp(c.x1, 0, w);
            c.y0 = std::clamp(c.y0, 0, h), c.y1 = std::clamp(c.y1, 0, h);
            return c;
        };
        if (r.clear == CameraClearFlags::SolidColor) out.push_back(clipped(v));
        for (const Item& it : r.items) {
            if (!it.bounded) {
                out.assign(1, clipped({0, 0, w, h}));
                return;
            }
            out.push_back(PixelBounds(m, it.bounds, 0, 0, w, h));
        }
    }
    Merge(out);
}

}  // namespace engine
