#pragma once
// Hue, saturation and value, each 0..1 (hue 1 is red again), in the usual hexcone form. The colour
// wheel and the picture drawn for it both go through these, so a point of the picture and the
// colour the wheel reads there are the same.
#include "engine/render/Color.h"

namespace engine {

struct Hsv {
    float h = 0, s = 0, v = 0;

    // Greys give hue 0 and saturation 0; alpha is not carried.
    static Hsv FromRgb(const Color& c);
    Color ToRgb(float alpha = 1) const;
};

}  // namespace engine
