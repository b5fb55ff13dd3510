#pragma once
// A sampled image. UV (0, 0) is the bottom-left corner of the picture and (1, 1) the top-right,
// while the image rows are stored top-down.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Revision.h"

namespace engine {

enum class WrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };
// RGB8 textures keep alpha at 255: what is copied into them loses its transparency.
enum class TextureFormat { RGBA8, RGB8 };

class Texture {
public:
    Texture() = default;
    Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    explicit Texture(Image image);
    virtual ~Texture() = default;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Image& image() const { return image_; }
    // Write access counts as a change; callers that edit pixels go through here.
    Image& EditImage() {
        revision_.Bump();
        return image_;
    }
    void SetImage(Image image);
    // Copies a rectangle of src (clipped) to (dstX, dstY); the texture grows to fit when it is empty.
    void ReadPixels(const Image& src, int srcX, int srcY, int w, int h, int dstX = 0, int dstY = 0);

    TextureFormat format() const { return format_; }
    void SetFormat(TextureFormat f);

    WrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(WrapMode m) { wrap_ = m; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode m) { filter_ = m; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    uint64_t revision() const { return revision_.value(); }

    // An empty texture samples as opaque white, so a missing texture shows its tint.
    Color Sample(Vec2 uv) const;
    // n samples from uv in steps of step, as Sample gives them, into out.
    void SampleSpan(Vec2 uv, Vec2 step, int n, Color* out) const;
    // Readies SampleSpan for the current pixels and wrap mode: a small texture gets a float copy
    // framed by its wrapped (or clamped) neighbours, which spans read without converting texels,
    // with the same results. Cheap while nothing changed. Call it on the thread
    // that owns the texture (a drawable's PrepareDraw); render workers only read the copy.
    void PrepareSampling() const {
        if (!samplingPrepared()) RebuildSampling();
    }
    bool samplingPrepared() const { return spanRevision_ == revision_.value() && spanWrap_ == wrap_; }
    // n samples at the given UVs, each as Sample (and a span from it) gives it: a gather for
    // scattered pixels, cheaper than a span per pixel.
    void SampleAt(const Vec2* uv, int n, Color* out) const;
    // SampleSpan's samples times factor, stored as the rasteriser stores opaque fragments over
    // whole pixels (each channel min(max(c, 0), 1) x 255 rounded, alpha 255), without the float
    // span in between. Only from the prepared copy and when every such sample is opaque; false,
    // with nothing written, otherwise.
    bool StoreOpaqueSpan(Vec2 uv, Vec2 step, int n, const Color& factor, Color32* out) const;
    // StoreOpaqueSpan for many spans of one step and factor (a draw's runs): what depends only on
    // the texture, the step and the factor is decided once. Valid while the texture and its copy
    // are unchanged.
    class OpaqueStore {
    public:
        // A span for StoreAll: n samples from uv into out.
        struct Span {
            Vec2 uv;
            int n;
            Color32* out;
        };
        // Whether Store would store this span.
        bool Accepts(Vec2 uv, int n) const {
            if (!fn_ || n <= 0) return false;
            const Vec2 end{uv.x + step_.x * (n - 1), uv.y + step_.y * (n - 1)};
            return TameUv(uv) && TameUv(end);
        }
        // StoreOpaqueSpan(uv, step, n, factor, out) with the prepared step and factor.
        bool Store(Vec2 uv, int n, Color32* out) const {
            if (!Accepts(uv, n)) return false;
            const Span span{uv, n, out};
            StoreAll(&span, 1);
            return true;
        }
        // Store for spans it accepts, all at once: cheaper than one by one.
        void StoreAll(const Span* spans, size_t count) const {
            if (count > 0 && fn_) fn_(texels_, planes_, w_, h_, alpha_, step_, factor_, spans, count);
        }

    private:
        friend class Texture;
        using Fn = void (*)(const float*, const float*, int, int, float, Vec2, const Color&, const Span*, size_t);
        Fn fn_ = nullptr;
        const float* texels_ = nullptr;
        const float* planes_ = nullptr;
        int w_ = 0, h_ = 0;
        float alpha_ = 0;
        Vec2 step_;
        Color factor_;
    };
    OpaqueStore PrepareOpaqueStore(Vec2 step, const Color& factor) const;
    // Gathers and opaque stores use eight-wide vector code where the CPU has it (the default),
    // with the same results; off, they use the four-wide code (for tests of it). False when the
    // CPU cannot do what is asked.
    static bool SetWideSampling(bool on);
    static bool WideSampling();

private:
    // UVs that spans and stores take from the float copy: within 1e6 of the origin (not NaN).
    static bool TameUv(Vec2 uv) { return std::fabs(uv.x) <= 1.0e6f && std::fabs(uv.y) <= 1.0e6f; }
    // Which framed span the prepared copy serves (0 repeat of powers of two, 1 repeat, 2 clamp), or
    // -1 when spans cannot read it.
    int FramedKind() const;

    Image image_;
    WrapMode wrap_ = WrapMode::Clamp;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureFormat format_ = TextureFormat::RGBA8;
    std::string name_;
    Revision revision_;
    void RebuildSampling() const;  // PrepareSampling's work once something changed
    // The float copy: (width + 2) x (height + 2) texels of r, g, b (0..255) and, for a texture of
    // mixed alpha, a (else zero), from column and row -1; empty for a texture that does not
    // qualify. Made for spanRevision_ and spanWrap_.
    mutable std::vector<float> spanTexels_;
    // The same texels as three planes of one channel each (r, g, b), for wide opaque stores; empty
    // where those are not used.
    mutable std::vector<float> spanPlanes_;
    mutable uint64_t spanRevision_ = 0;
    mutable WrapMode spanWrap_ = WrapMode::Clamp;
    mutable float spanAlpha_ = 0;  // the texels' one alpha, 0..255, unless spanMixed_
    mutable bool spanMixed_ = false;
};

}  // namespace engine
