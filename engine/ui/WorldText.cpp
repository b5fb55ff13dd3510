/*
 * Draws one line of text from a coverage bitmap that is rendered ahead of the draw step.
 * PreparePass has to run before Draw in each pass: it fits the line into the box in pixels,
 * renders glyph and halo coverage into a cache when an input has changed, then copies the cache
 * with its position and clip into the fields Draw reads. Draw itself is const and writes only to
 * the target. A text that is left out has w_ and h_ at 0, which makes Draw return at once.
 */
#include "engine/ui/WorldText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/Node.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

// The result depends on the order of the calls, so the same values mixed in another order give
// another key. Unsigned arithmetic wraps, so overflow is harmless here.
uint64_t Mix(uint64_t h, uint64_t v) {
    return (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
}

// Copies the bit pattern with memcpy, since reading a float through an integer pointer is
// undefined. Equal floats with different bits, such as 0 and -0, give different results.
uint64_t Bits(float f) {
    uint32_t u;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

// Takes over the settings only. The cache and the results of the last pass start empty, so the
// copy renders for itself in its first PreparePass; the font object is shared.
WorldText::WorldText(const WorldText& o)
    : Drawable(o),
      text(o.text),
      boxSize(o.boxSize),
      color(o.color),
      fontScale(o.fontScale),
      bold(o.bold),
      outlineShare(o.outlineShare),
      outlineColor(o.outlineColor),
      font(o.font),
      minPixelSize(o.minPixelSize) {}

// An explicit font wins, and bold then has no effect here.
std::shared_ptr<Font> WorldText::UsedFont() const {
    if (font) return font;
    return bold ? Font::Bold() : Font::Default();
}

bool WorldText::WorldBounds(Rect& out) const {
    Bounds b{{-boxSize.x * 0.5f, -boxSize.y * 0.5f, 0}, {boxSize.x * 0.5f, boxSize.y * 0.5f, 0}};
    return LocalToWorldBounds(b, out);
}

// Folds in the settings that shape the pixels; a new setting of that kind has to be mixed in here
// too. The font counts by its address, not by its content.
uint64_t WorldText::ContentKey() const {
    uint64_t h = std::hash<std::string>()(text);
    h = Mix(h, Bits(boxSize.x) << 32 | Bits(boxSize.y));
    h = Mix(h, uint64_t(color.r) << 24 | uint64_t(color.g) << 16 | uint64_t(color.b) << 8 | color.a);
    // The shift frees the lowest bit for bold, so the two cannot overlap.
    h = Mix(h, Bits(fontScale) << 1 | (bold ? 1u : 0u));
    h = Mix(h, Bits(outlineShare) << 32 | uint64_t(outlineColor.r) << 24 | uint64_t(outlineColor.g) << 16 |
                   uint64_t(outlineColor.b) << 8 | outlineColor.a);
    h = Mix(h, reinterpret_cast<uintptr_t>(font.get()));
    return Mix(h, static_cast<uint64_t>(minPixelSize));
}

void WorldText::PreparePass(const Affine2& worldToPixels) {
    // Cleared first, so that each early return below leaves the text undrawn.
    pixelSize_ = 0;
    w_ = h_ = 0;
    auto f = UsedFont();
    if (!node() || !f || text.empty()) return;
    const Affine2 m = worldToPixels * node()->WorldMatrix();
    // The box edges are transformed as vectors and measured, so a rotation does not change the
    // size. A 2 x 1 box at 50 pixels per unit gives 100 x 50.
    const Vec2 ax = m.ApplyVector({boxSize.x, 0}), ay = m.ApplyVector({0, boxSize.y});
    const float boxW = std::hypot(ax.x, ax.y), boxH = std::hypot(ay.x, ay.y);
    // Written as a negation so that a NaN size returns as well.
    if (!(boxW >= 1 && boxH >= 1)) return;

    const std::u32string decoded = Utf8::Decode(text);
    // The ink of the line at px: coverage relative to its top-left, baseline inside.
    auto render = [&](int px) {
        TextLayout layout;
        layout.Build(*f, decoded, px, 0, false, 1.0f);
        // The limits start inverted; if no glyph has ink they stay so, and the test below leaves
        // the bitmap empty.
        int ix0 = INT_MAX, iy0 = INT_MAX, ix1 = INT_MIN, iy1 = INT_MIN;
        const TextLayout::Line* line = layout.lines.empty() ? nullptr : &layout.lines.front();
        if (line)
            for (const auto& g : line->glyphs) {
                const Font::Glyph& gl = f->GetGlyph(g.cp, px);
                if (gl.width == 0 || gl.height == 0) continue;
                // The baseline is row 0 and y grows downwards, so a glyph whose top is 12 above
                // the baseline starts at -12.
                const int gx = int(std::lround(g.x)) + gl.left, gy = -gl.top;
                ix0 = std::min(ix0, gx), iy0 = std::min(iy0, gy);
                ix1 = std::max(ix1, gx + gl.width), iy1 = std::max(iy1, gy + gl.height);
            }
        glyphs_.clear();
        halo_.clear();
        inkW_ = inkH_ = 0;
        if (line && ix1 > ix0 && iy1 > iy0) {
            // The halo is the glyphs grown by o pixels each way; the bitmap leaves room for it.
            const int o = outlineShare > 0 ? std::max(1, int(std::lround(px * outlineShare))) : 0;
            // With ink of 40 x 12, px 20 and outlineShare 0.1, o is 2 and the bitmap is 44 x 16.
            inkW_ = ix1 - ix0 + 2 * o, inkH_ = iy1 - iy0 + 2 * o;
            glyphs_.assign(size_t(inkW_) * inkH_, 0);
            for (const auto& g : line->glyphs) {
                const Font::Glyph& gl = f->GetGlyph(g.cp, px);
                const int gx = int(std::lround(g.x)) + gl.left - ix0 + o, gy = -gl.top - iy0 + o;
                for (int y = 0; y < gl.height; ++y)
                    for (int x = 0; x < gl.width; ++x) {
                        uint8_t& d = glyphs_[size_t(gy + y) * inkW_ + (gx + x)];
                        // Where glyphs overlap the larger coverage is kept; a sum could overflow
                        // the byte.
                        d = std::max(d, gl.coverage[size_t(y) * gl.width + x]);
                    }
            }
            if (o > 0) {
                // The square window is split into a row pass and a column pass. With o = 2 that
                // reads at most 5 + 5 values per pixel instead of 25.
                std::vector<uint8_t> rows(glyphs_.size(), 0);
                for (int y = 0; y < inkH_; ++y)
                    for (int x = 0; x < inkW_; ++x) {
                        uint8_t v = 0;
                        for (int k = std::max(0, x - o); k <= std::min(inkW_ - 1, x + o); ++k)
                            v = std::max(v, glyphs_[size_t(y) * inkW_ + k]);
                        rows[size_t(y) * inkW_ + x] = v;
                    }
                halo_.assign(glyphs_.size(), 0);
                for (int y = 0; y < inkH_; ++y)
                    for (int x = 0; x < inkW_; ++x) {
                        uint8_t v = 0;
                        for (int k = std::max(0, y - o); k <= std::min(inkH_ - 1, y + o); ++k)
                            v = std::max(v, rows[size_t(k) * inkW_ + x]);
                        halo_[size_t(y) * inkW_ + x] = v;
                    }
            }
        }
    };

    // The fitted line is kept while the text, the font and the box's whole-pixel size stay.
    const int startPx = Font::ClampSize(int(std::lround(fontScale * boxH)));
    const int boxWpx = int(boxW), boxHpx = int(boxH);
    // Colours are not compared because coverage holds none; Draw applies them. A new input to
    // render must be compared and stored here.
    if (renderedText_ != text || renderedFont_ != f.get() || renderedStart_ != startPx ||
        renderedBoxW_ != boxWpx || renderedBoxH_ != boxHpx || renderedOutline_ != outlineShare) {
        int px = startPx;
        render(px);
        if (inkW_ > boxW || inkH_ > boxH) {
            // Ink of 200 x 30 at 40 px in a 100 x 40 box gives fit 0.5, so the line is rendered
            // again at 20 px.
            const float fit = std::min(boxW / float(std::max(inkW_, 1)), boxH / float(std::max(inkH_, 1)));
            px = Font::ClampSize(int(std::floor(float(px) * fit)));
            render(px);
        }
        renderedText_ = text;
        renderedFont_ = f.get();
        renderedStart_ = startPx;
        renderedBoxW_ = boxWpx;
        renderedBoxH_ = boxHpx;
        renderedOutline_ = outlineShare;
        renderedSize_ = px;
    }
    const int px = renderedSize_;
    // The cache stays filled, so a text that is too small returns without a new render once the
    // limit allows it.
    if (px < minPixelSize || inkW_ == 0) return;

    const Vec2 c = m.Apply({0, 0});
    x0_ = int(std::lround(c.x - inkW_ * 0.5f));
    y0_ = int(std::lround(c.y - inkH_ * 0.5f));
    w_ = inkW_, h_ = inkH_;
    coverage_ = glyphs_;
    haloCoverage_ = halo_;
    // The transform may flip an axis, so min and max put the corners in order; floor and ceil
    // round the clip outwards.
    const Vec2 p0 = m.Apply({-boxSize.x * 0.5f, -boxSize.y * 0.5f}),
               p1 = m.Apply({boxSize.x * 0.5f, boxSize.y * 0.5f});
    clipX0_ = int(std::floor(std::min(p0.x, p1.x))), clipX1_ = int(std::ceil(std::max(p0.x, p1.x)));
    clipY0_ = int(std::floor(std::min(p0.y, p1.y))), clipY1_ = int(std::ceil(std::max(p0.y, p1.y)));
    pixelSize_ = px;
}

void WorldText::Draw(DrawContext& ctx) const {
    if (w_ == 0 || h_ == 0 || color.a == 0) return;
    // The ink, the box, the context's clip and the target are intersected, which keeps the indices
    // into coverage and row in range. An empty intersection runs no loop.
    const int x0 = std::max({x0_, clipX0_, ctx.clip.x0, 0});
    const int y0 = std::max({y0_, clipY0_, ctx.clip.y0, 0});
    const int x1 = std::min({x0_ + w_, clipX1_, ctx.clip.x1, ctx.target.width()});
    const int y1 = std::min({y0_ + h_, clipY1_, ctx.clip.y1, ctx.target.height()});
    auto stamp = [&](const std::vector<uint8_t>& coverage, Color c) {
        for (int y = y0; y < y1; ++y) {
            const uint8_t* src = coverage.data() + size_t(y - y0_) * w_;
            Color32* dst = ctx.target.Row(y);
            for (int x = x0; x < x1; ++x) {
                const uint8_t cov = src[x - x0_];
                if (cov) Rasterizer::Blend(dst[x], Color(c.r, c.g, c.b, c.a * (cov / 255.0f)));
            }
        }
    };
    // The halo goes first so that the glyphs cover it.
    if (!haloCoverage_.empty() && outlineColor.a > 0) stamp(haloCoverage_, outlineColor.ToColor());
    stamp(coverage_, color.ToColor());
}

}  // namespace engine::ui
