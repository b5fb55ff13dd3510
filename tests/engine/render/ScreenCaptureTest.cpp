#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/ScreenCapture.h"

using namespace engine;

TEST(ScreenCaptureTest, RowsComeBottomUpAndPixelsClampToTheCapture) {
    // 2x2 frame, top-down: top row red, green; bottom row blue, white.
    Image frame(2, 2);
    frame.At(0, 0) = Color32(255, 0, 0);
    frame.At(1, 0) = Color32(0, 255, 0);
    frame.At(0, 1) = Color32(0, 0, 255);
    frame.At(1, 1) = Color32(255, 255, 255);
    ScreenCapture::SetSource(&frame);
    ScreenCapture cap;
    ASSERT_TRUE(ScreenCapture::Read(cap));
    struct Case {
        int x, y;
        uint8_t r, g, b;
    } cases[] = {{0, 0, 0, 0, 255}, {1, 0, 255, 255, 255}, {0, 1, 255, 0, 0},   {1, 1, 0, 255, 0},
                 {-5, -5, 0, 0, 255}, {9, 9, 0, 255, 0},     {2, 0, 255, 255, 255}};
    for (const auto& c : cases) {
        uint8_t px[3];
        cap.Pixel(c.x, c.y, px);
        EXPECT_EQ(px[0], c.r) << c.x << "," << c.y;
        EXPECT_EQ(px[1], c.g) << c.x << "," << c.y;
        EXPECT_EQ(px[2], c.b) << c.x << "," << c.y;
    }
    ScreenCapture::SetSource(nullptr);
    EXPECT_FALSE(ScreenCapture::Read(cap));
    EXPECT_TRUE(cap.empty());
}
