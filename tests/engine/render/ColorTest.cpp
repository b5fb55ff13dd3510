/*
 * Checks the conversion between byte and float colours, then the copying of image pixels into
 * plain byte vectors. The first must lose nothing on a round trip, and the second must clip to the
 * image.
 */
#include <gtest/gtest.h>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

using namespace engine;

TEST(ColorTest, ByteFloatByteIsExactForEveryValue) {
    for (int v = 0; v < 256; ++v) {
        // Green runs the opposite way, so swapping it with another channel would show.
        Color32 c(static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v),
                  static_cast<uint8_t>(v));
        EXPECT_EQ(Color32(c.ToColor()), c) << v;
    }
}

TEST(ColorTest, FloatToByteRoundsAndClamps) {
    struct Case {
        float in;
        uint8_t out;
    } cases[] = {{-0.5f, 0},  {0.0f, 0},   {0.5f / 255, 1}, {0.49f / 255, 0},
                 {0.5f, 128}, {1.0f, 255}, {7.0f, 255},     {std::nanf(""), 0}};
    // Scaled by 255, 0.5 rounds up to 1 and 0.49 down to 0; NaN becomes 0.
    for (const Case& c : cases) EXPECT_EQ(Color32::ToByte(c.in), c.out) << c.in;
}

TEST(ImageTest, ReadBackClipsAndDropsAlphaForRgb) {
    Image img(4, 3, Color32(0, 0, 0, 0));
    img.At(1, 0) = Color32(10, 20, 30, 40);
    img.At(3, 2) = Color32(50, 60, 70, 80);

    std::vector<uint8_t> rgba, rgb;
    img.ReadRGBA8(rgba);
    ASSERT_EQ(rgba.size(), 4u * 3 * 4);
    // Pixel (1, 0) starts at byte 1 x 4, with its alpha at byte 7.
    EXPECT_EQ(rgba[4], 10);
    EXPECT_EQ(rgba[7], 40);
    img.ReadRGB8(rgb);
    ASSERT_EQ(rgb.size(), 4u * 3 * 3);
    EXPECT_EQ((std::vector<uint8_t>(rgb.end() - 3, rgb.end())), (std::vector<uint8_t>{50, 60, 70}));

    // A rectangle hanging over the right and bottom edges is clipped to the 2x2 that exists.
    img.ReadRGBA8(2, 1, 5, 5, rgba);
    ASSERT_EQ(rgba.size(), 2u * 2 * 4);
    // Byte 12 starts the fourth pixel of the clipped block, which is image pixel (3, 2).
    EXPECT_EQ(rgba[12], 50);
    EXPECT_EQ(img.Get(-1, 0), Color32(0, 0, 0, 0));
}
