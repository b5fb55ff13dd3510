/*
 * Gives colours plain per-channel arithmetic in which alpha is treated like the other channels.
 * Results are not clamped, so sums and extrapolated blends can leave 0..1 until something such as
 * Color32 clamps them on conversion.
 */
#pragma once
// Floating-point colour, straight (not premultiplied) alpha, channels nominally in 0..1.
#include "engine/core/Math.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well; to fade a colour without darkening it, change only alpha, as WithAlpha
    // does.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Exact float comparison, so two colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    static constexpr Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    static Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, math::Clamp01(t));
    }
    // A t outside 0..1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8. Lerp clamps t first and
    // so stays between the two colours.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace engine
