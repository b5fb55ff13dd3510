/*
 * Checks the painting of round brush dabs, the lines built from them, and the blending of a
 * finished stroke over a base image. Dab and Line paint into an image and return the rectangle
 * they touched; Composite then works on just such a rectangle. Line also takes a carry value by
 * reference, which has to be passed on from one segment to the next for a stroke to stay even.
 */
#include "engine/render/BrushStamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::BrushStamp;
using engine::BrushTip;
using engine::Color;
using engine::Color32;
using engine::Image;
using engine::PixelRect;
using engine::Vec2;

// Hardness 1 leaves no soft falloff, so tests can expect full alpha close to the rim.
BrushTip Hard(float radius, Color c = Color{1, 0, 0, 1}) {
    BrushTip t;
    t.radius = radius;
    t.hardness = 1;
    t.color = c;
    t.spacing = 0.15f;
    return t;
}

TEST(BrushStampTest, ALineCoversItsPixelsWithinTheRadiusAndNothingElse) {
    Image img(64, 64);
    // Each stroke here starts with a carry of -1, and Line updates it in place.
    float carry = -1;
    PixelRect dirty = BrushStamp::Line(img, {10, 20}, {50, 20}, Hard(4), carry);
    for (int x = 10; x < 50; ++x) {
        EXPECT_EQ(img.At(x, 20).a, 255) << x;      // on the line: no gaps between dabs
        EXPECT_EQ(img.At(x, 23).a, 255) << x;      // inside the radius
        EXPECT_EQ(img.At(x, 25).a, 0) << x;        // past it
        EXPECT_EQ(img.At(x, 15).a, 0) << x;
    }
    EXPECT_EQ(img.At(20, 20), Color32(255, 0, 0, 255));
    // The dirty rectangle holds every touched pixel and stays near the line.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (img.At(x, y).a) {
                EXPECT_TRUE(x >= dirty.x && x < dirty.x + dirty.w && y >= dirty.y && y < dirty.y + dirty.h);
            }
    // The centres span 40 pixels and the radius adds 4 at each end, 48 in all, which leaves 2
    // pixels of slack.
    EXPECT_LE(dirty.w, 40 + 10);
    EXPECT_LE(dirty.h, 10);
}

TEST(BrushStampTest, ALineDrawnInPiecesMatchesOneDrawnWhole) {
    // Frames join their hits into segments; the spacing carries over, so the joins show nothing.
    BrushTip tip = Hard(6);
    tip.hardness = 0.3f;
    tip.color = {0, 0, 1, 0.5f};
    Image whole(80, 40), pieces(80, 40);
    // c1 serves one call, while c2 runs through all three pieces. Resetting it at a join would
    // start the dab spacing afresh there, and the soft, half-transparent tip would make that
    // visible.
    float c1 = -1, c2 = -1;
    BrushStamp::Line(whole, {5, 20}, {75, 20}, tip, c1);
    BrushStamp::Line(pieces, {5, 20}, {17.3f, 20}, tip, c2);
    BrushStamp::Line(pieces, {17.3f, 20}, {41, 20}, tip, c2);
    BrushStamp::Line(pieces, {41, 20}, {75, 20}, tip, c2);
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (std::abs(whole.At(x, y).a - pieces.At(x, y).a) > 1) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST(BrushStampTest, OverlappingDabsKeepTheBrushAlphaAndTakeTheNewerColour) {
    Image img(32, 32);
    BrushTip tip = Hard(5, {0, 1, 0, 0.5f});
    BrushStamp::Dab(img, {16, 16}, tip);
    BrushStamp::Dab(img, {16, 16}, tip);
    // 0.5 x 255 = 127.5 rounds to 128. Blending the second dab over the first would give about 191
    // instead.
    EXPECT_EQ(img.At(16, 16).a, 128);
    tip.color = {0, 0, 1, 1};
    BrushStamp::Dab(img, {16, 16}, tip);
    EXPECT_EQ(img.At(16, 16), Color32(0, 0, 255, 255));
}

TEST(BrushStampTest, SoftnessFallsFromTheHardCoreToTheRim) {
    Image img(64, 64);
    BrushTip tip = Hard(20);
    tip.hardness = 0.5f;
    BrushStamp::Dab(img, {32, 32}, tip);
    EXPECT_EQ(img.At(32, 32).a, 255);
    // The core reaches 0.5 x 20 = 10 pixels, so 8 lies inside it, 15 and 19 on the falloff, and 21
    // beyond the rim.
    EXPECT_EQ(img.At(32 + 8, 32).a, 255);  // inside hardness x radius
    const int mid = img.At(32 + 15, 32).a, rim = img.At(32 + 19, 32).a;
    EXPECT_GT(mid, rim);
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 255);
    EXPECT_EQ(img.At(32 + 21, 32).a, 0);
}

TEST(BrushStampTest, DabsOffTheImageTouchNothing) {
    Image img(16, 16);
    EXPECT_TRUE(BrushStamp::Dab(img, {-30, 5}, Hard(4)).empty());
    // NaN compares false with every bound, yet it must also end in an empty rectangle.
    EXPECT_TRUE(BrushStamp::Dab(img, {NAN, 5}, Hard(4)).empty());
    PixelRect edge = BrushStamp::Dab(img, {0, 0}, Hard(4));
    // A dab centred on the corner spans -4 to 4 on both axes, and clipping leaves 0 to 4.
    EXPECT_EQ(edge, (PixelRect{0, 0, 4, 4}));
}

TEST(BrushStampTest, CompositeBlendsTheStrokeOverTheBaseInsideTheRectOnly) {
    struct Case {
        Color32 stroke, base, expected;
    };
    // Colours are not premultiplied. In the last row the alpha is 128 + 128 x 127 / 255, about
    // 192, and the white paint's share gives 255 x 128 / 191.75, about 170.
    const Case cases[] = {
        {{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}},  // opaque paint covers
        {{255, 0, 0, 0}, {0, 0, 255, 255}, {0, 0, 255, 255}},    // no paint shows the base
        {{255, 0, 0, 128}, {0, 0, 0, 0}, {255, 0, 0, 128}},      // over nothing: the paint as it is
        {{255, 0, 0, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},
        {{255, 255, 255, 128}, {0, 0, 0, 128}, {170, 170, 170, 192}},
    };
    for (const Case& c : cases) {
        Image stroke(4, 4, c.stroke), base(4, 4, c.base), result(4, 4, Color32(1, 2, 3, 4));
        // The rectangle covers 1 and 2 on both axes, so (1, 1) and (2, 2) are its opposite corners
        // and (3, 1) is the first pixel past its right edge.
        BrushStamp::Composite(result, &base, stroke, {1, 1, 2, 2});
        EXPECT_EQ(result.At(1, 1), c.expected);
        EXPECT_EQ(result.At(2, 2), c.expected);
        EXPECT_EQ(result.At(0, 0), Color32(1, 2, 3, 4));  // outside the rectangle: untouched
        EXPECT_EQ(result.At(3, 1), Color32(1, 2, 3, 4));
    }
}

}  // namespace
