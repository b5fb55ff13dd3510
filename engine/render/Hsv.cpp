/*
 * Converts colours between RGB and hue, saturation and value, with hue measured in sixths of a
 * turn from red.
 */
#include "engine/render/Hsv.h"

#include <algorithm>
#include <cmath>

namespace engine {

Hsv Hsv::FromRgb(const Color& c) {
    // The dominant channel picks the sextant; c1 - c2 places the hue inside it.
    float offset, top, c1, c2;
    if (c.b > c.g && c.b > c.r) {
        offset = 4, top = c.b, c1 = c.r, c2 = c.g;
    } else if (c.g > c.r) {
        offset = 2, top = c.g, c1 = c.b, c2 = c.r;
    } else {
        offset = 0, top = c.r, c1 = c.g, c2 = c.b;
    }
    Hsv out;
    out.v = top;
    if (top == 0) return out;
    const float diff = top - std::min(c1, c2);
    if (diff != 0) {
        out.s = diff / top;
        // For (1, 0.5, 0) this gives (0 + 0.5) / 6, about 0.083; (1, 0, 0.5) gives -0.083, which
        // the wrap below turns into 0.917.
        out.h = (offset + (c1 - c2) / diff) / 6;
    } else {
        out.s = 0;
        out.h = (offset + (c1 - c2)) / 6;
    }
    if (out.h < 0) out.h += 1;
    return out;
}

Color Hsv::ToRgb(float alpha) const {
    if (s == 0) return {v, v, v, alpha};
    if (v == 0) return {0, 0, 0, alpha};
    const float h6 = (h - std::floor(h)) * 6;  // hue 1 wraps to red
    // A tiny negative hue can round to h6 = 6; the clamp then gives i = 5 and f = 1, which is
    // still red.
    const int i = std::min(int(h6), 5);
    const float f = h6 - float(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

}  // namespace engine
