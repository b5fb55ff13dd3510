/*
 * Checks the conversion between RGB and HSV, first against known colours in both directions and
 * then by a round trip over a grid of byte colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Color32.h"
#include "engine/render/Hsv.h"

using namespace engine;

TEST(HsvTest, KnownColoursGiveTheirHueSaturationAndValue) {
    struct Case {
        Color rgb;
        // Hue is a fraction of a full turn, so each sextant spans 1/6. Greys have no hue and
        // expect 0. For (0.5, 0.25, 0.25) the value is 0.5 and the saturation (0.5 - 0.25) / 0.5 =
        // 0.5.
        Hsv hsv;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 1}},           {{1, 1, 0}, {1 / 6.f, 1, 1}}, {{0, 1, 0}, {2 / 6.f, 1, 1}},
        {{0, 1, 1}, {3 / 6.f, 1, 1}},     {{0, 0, 1}, {4 / 6.f, 1, 1}}, {{1, 0, 1}, {5 / 6.f, 1, 1}},
        {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}}, {{0, 0, 0}, {0, 0, 0}},     {{1, 1, 1}, {0, 0, 1}},
        {{0.5f, 0.25f, 0.25f}, {0, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        Hsv got = Hsv::FromRgb(c.rgb);
        EXPECT_NEAR(got.h, c.hsv.h, 1e-6) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_NEAR(got.s, c.hsv.s, 1e-6);
        EXPECT_NEAR(got.v, c.hsv.v, 1e-6);
        Color back = c.hsv.ToRgb();
        EXPECT_EQ(Color32(back), Color32(c.rgb));
    }
    // Hue 1 is red again, not a seventh sextant.
    EXPECT_EQ(Color32(Hsv{1, 1, 1}.ToRgb()), Color32(255, 0, 0));
}

TEST(HsvTest, EveryByteColourSurvivesTheRoundTripWithinOneStep) {
    int worst = 0;
    // The strides visit 52 x 86 x 37 colours, about 165,000 instead of 16.7 million.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 7) {
                const Color32 in{uint8_t(r), uint8_t(g), uint8_t(b)};
                const Color32 out(Hsv::FromRgb(in.ToColor()).ToRgb());
                // The bytes promote to int before subtracting, so a smaller result goes negative
                // and does not wrap.
                worst = std::max({worst, std::abs(out.r - r), std::abs(out.g - g), std::abs(out.b - b)});
            }
    EXPECT_LE(worst, 1);
}
