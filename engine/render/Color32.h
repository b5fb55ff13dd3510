#pragma once
// 8-bit RGBA colour, straight alpha; the pixel format of every image and texture.
#include <cstdint>

#include "engine/render/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Floats are clamped to 0..1 and rounded to the nearest byte, so byte -> float -> byte is exact.
    explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

    static uint8_t ToByte(float v) {
        if (!(v > 0.0f)) return 0;  // also catches NaN
        if (v >= 1.0f) return 255;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
};

}  // namespace engine
