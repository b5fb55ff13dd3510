#pragma once
// Round, soft brush dabs stamped into an Image, and the blend of a stroke over what lay under it.
// Coordinates are image pixels, rows top-down, a pixel's centre at (x + 0.5, y + 0.5).
//
// A dab's alpha is 1 inside hardness x radius and falls smoothly to 0 at the radius. Within one
// stroke buffer dabs keep the larger alpha and take the newer colour, so overlapping dabs of a
// line neither darken nor band. Every call answers the rectangle it touched (clipped to the
// image), so callers blend and show only that.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

// A pixel rectangle, [x, x + w) x [y, y + h); empty when w or h is not positive.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect Union(const PixelRect& o) const;
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

struct BrushTip {
    float radius = 4;     // pixels
    float hardness = 0.5f;  // 0 soft all the way in, 1 a hard disc
    Color color = Color::White();
    // Distance between dabs as a share of the diameter (at least one pixel apart).
    float spacing = 0.15f;
};

class BrushStamp {
public:
    // One dab centred on c.
    static PixelRect Dab(Image& dst, Vec2 c, const BrushTip& tip);
    // Dabs from a to b, spaced by the tip. carry is the distance already walked since the last dab
    // of the line this segment continues (start a line with carry < 0: a dab at a first).
    static PixelRect Line(Image& dst, Vec2 a, Vec2 b, const BrushTip& tip, float& carry);
    // result = stroke over base (straight alpha) inside rect; base may be null (transparent) and,
    // when given, has the size of result and stroke.
    static void Composite(Image& result, const Image* base, const Image& stroke, PixelRect rect);
};

}  // namespace engine
