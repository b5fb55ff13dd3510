/*
 * Stamps round brush dabs into a stroke image and blends that image over a base. Line walks a
 * segment and calls Dab at even distances, merging the touched rectangles with Union. The caller
 * keeps the carry value between segments so that spacing runs on across joints. Composite then
 * works on a rectangle such as the one Line returns, clipped to the images involved.
 */
#include "engine/render/BrushStamp.h"

#include <cmath>
#include <cstdint>

namespace engine {

PixelRect PixelRect::Union(const PixelRect& o) const {
    // An empty operand must not count: {} merged with {50, 50, 10, 10} by plain min and max would
    // give {0, 0, 60, 60}.
    if (empty()) return o;
    if (o.empty()) return *this;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Rectangles that merely share an edge have no common pixel, and every empty result becomes
    // the same all-zero rectangle.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Adding 127 before the division rounds to nearest: Mix(0, 200, 128) is (25600 + 127) / 255 = 100.
// The ends are exact, t = 0 giving a and t = 255 giving b.
inline uint8_t Mix(uint8_t a, uint8_t b, uint32_t t) {  // t in 0..255
    return static_cast<uint8_t>((a * (255u - t) + b * t + 127u) / 255u);
}

}  // namespace

PixelRect BrushStamp::Dab(Image& dst, Vec2 c, const BrushTip& tip) {
    const float r = std::max(tip.radius, 0.5f);
    // Must come before the casts below, since converting a NaN or infinite float to int is
    // undefined.
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(r)) return {};
    const PixelRect box{static_cast<int>(std::floor(c.x - r)), static_cast<int>(std::floor(c.y - r)),
                        0, 0};
    PixelRect area{box.x, box.y, static_cast<int>(std::ceil(c.x + r)) - box.x,
                   static_cast<int>(std::ceil(c.y + r)) - box.y};
    area = area.Intersect({0, 0, dst.width(), dst.height()});
    if (area.empty()) return {};
    const float hard = std::clamp(tip.hardness, 0.0f, 1.0f);
    const float inner = hard * r;
    const float r2 = r * r, inner2 = inner * inner;
    // A nearly hard brush has no ramp to divide by. With falloff 0, t stays 1 and the whole disc
    // gets full strength.
    const float falloff = r - inner > 1e-4f ? 1.0f / (r - inner) : 0.0f;
    const float alpha = std::clamp(tip.color.a, 0.0f, 1.0f) * 255.0f;
    const Color32 col(tip.color);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const float dy = y + 0.5f - c.y;
        const float dy2 = dy * dy;
        Color32* row = dst.Row(y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            const float dx = x + 0.5f - c.x;
            const float d2 = dx * dx + dy2;
            if (d2 >= r2) continue;
            float k = 1.0f;
            if (d2 > inner2) {
                const float t = 1.0f - (std::sqrt(d2) - inner) * falloff;  // 1 at inner, 0 at r
                // Smoothstep flattens the ramp at both ends. With r = 4 and hardness 0.5, inner is
                // 2, so a pixel at distance 3 has t = 0.5 and k = 0.5; an opaque tip then gives a
                // = 128.
                k = t * t * (3.0f - 2.0f * t);
            }
            const uint32_t a = static_cast<uint32_t>(k * alpha + 0.5f);
            if (a == 0) continue;
            Color32& p = row[x];
            // A fully transparent pixel has no visible colour, so mixing with its stored channels
            // would tint the soft rim. It takes the brush colour outright.
            if (p.a == 0) {
                p = Color32(col.r, col.g, col.b, static_cast<uint8_t>(a));
            } else {
                p.r = Mix(p.r, col.r, a);
                p.g = Mix(p.g, col.g, a);
                p.b = Mix(p.b, col.b, a);
                if (a > p.a) p.a = static_cast<uint8_t>(a);
            }
        }
    }
    return area;
}

PixelRect BrushStamp::Line(Image& dst, Vec2 a, Vec2 b, const BrushTip& tip, float& carry) {
    // The floor of one pixel keeps the loop below advancing even when radius or spacing is zero.
    const float step = std::max(1.0f, 2.0f * tip.radius * std::max(tip.spacing, 0.0f));
    PixelRect dirty;
    if (carry < 0) {
        dirty = Dab(dst, a, tip);
        carry = 0;
    }
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A segment without length leaves carry as it is, so a click without movement still yields the
    // one dab made above.
    if (!std::isfinite(len) || len <= 0) return dirty;
    // The first dab of this segment lies where the walk since the last one reaches a full step.
    float t = step - carry;
    for (; t <= len; t += step) dirty = dirty.Union(Dab(dst, {a.x + dx * t / len, a.y + dy * t / len}, tip));
    // t has gone one step past the last dab. With step 3, carry 2 and len 9, dabs fall at 1, 4 and
    // 7, t ends at 10 and carry becomes 2. A segment too short for a dab just adds its length to
    // carry.
    carry = len - (t - step);
    return dirty;
}

void BrushStamp::Composite(Image& result, const Image* base, const Image& stroke, PixelRect rect) {
    rect = rect.Intersect({0, 0, result.width(), result.height()})
               .Intersect({0, 0, stroke.width(), stroke.height()});
    if (base) rect = rect.Intersect({0, 0, base->width(), base->height()});
    if (rect.empty()) return;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        Color32* out = result.Row(y) + rect.x;
        const Color32* s = stroke.Row(y) + rect.x;
        const Color32* under = base ? base->Row(y) + rect.x : nullptr;
        for (int i = 0; i < rect.w; ++i) {
            const Color32 src = s[i];
            const Color32 dst = under ? under[i] : Color32(0, 0, 0, 0);
            // These shortcuts copy pixels exactly, without rounding. Past both of them sa is at
            // least 1, so the division by oa below cannot be by zero.
            if (src.a == 255 || dst.a == 0) {
                out[i] = src.a ? src : dst;
                continue;
            }
            if (src.a == 0) {
                out[i] = dst;
                continue;
            }
            // Straight-alpha src-over: the colours weighted by their share of the result's alpha.
            const uint32_t sa = src.a, da = (dst.a * (255u - sa) + 127u) / 255u;
            const uint32_t oa = sa + da;
            out[i] = Color32(static_cast<uint8_t>((src.r * sa + dst.r * da + oa / 2) / oa),
                             static_cast<uint8_t>((src.g * sa + dst.g * da + oa / 2) / oa),
                             static_cast<uint8_t>((src.b * sa + dst.b * da + oa / 2) / oa),
                             static_cast<uint8_t>(oa));
        }
    }
}

}  // namespace engine
