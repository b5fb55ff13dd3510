#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/render/Png.h"

namespace engine {
namespace {

std::vector<uint8_t> Gradient(int w, int h, int channels) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * channels));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c)
                px[static_cast<size_t>((y * w + x) * channels + c)] =
                    static_cast<uint8_t>(x * 7 + y * 13 + c * 50);
    return px;
}

void PutBE32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A small PNG whose header claims another size (with a valid checksum).
std::vector<uint8_t> HeaderClaiming(uint32_t w, uint32_t h) {
    std::vector<uint8_t> png = Png::Encode(2, 2, 4, Gradient(2, 2, 4));
    PutBE32(png, 16, w);
    PutBE32(png, 20, h);
    PutBE32(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}

TEST(PngTest, RoundTripKeepsEveryPixel) {
    for (bool fast : {false, true}) {
        auto rgba = Gradient(37, 19, 4);
        auto png = Png::Encode(37, 19, 4, rgba, fast);
        ASSERT_FALSE(png.empty());
        PngImage img = Png::Decode(png);
        ASSERT_TRUE(img.Ok()) << img.error;
        EXPECT_EQ(img.width, 37);
        EXPECT_EQ(img.height, 19);
        EXPECT_EQ(img.pixels, rgba);
    }
    // RGB comes back as opaque RGBA.
    auto rgb = Gradient(5, 3, 3);
    PngImage img = Png::Decode(Png::Encode(5, 3, 3, rgb));
    ASSERT_TRUE(img.Ok()) << img.error;
    ASSERT_EQ(img.pixels.size(), 5u * 3u * 4u);
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(img.pixels[i * 4 + 0], rgb[i * 3 + 0]);
        EXPECT_EQ(img.pixels[i * 4 + 2], rgb[i * 3 + 2]);
        EXPECT_EQ(img.pixels[i * 4 + 3], 255);
    }
}

TEST(PngTest, SizeCapRefusesBeforeAllocating) {
    // 50000 x 50000 would be 10 GB of RGBA; the header alone is refused.
    PngImage huge = Png::Decode(HeaderClaiming(50000, 50000));
    EXPECT_FALSE(huge.Ok());
    EXPECT_NE(huge.error.find("50000x50000"), std::string::npos) << huge.error;
    EXPECT_TRUE(huge.pixels.empty());

    int w = 0, h = 0;
    ASSERT_TRUE(Png::ReadSize(HeaderClaiming(300, 200), w, h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);

    auto png = Png::Encode(64, 64, 4, Gradient(64, 64, 4));
    EXPECT_FALSE(Png::Decode(png, 64 * 64 - 1).Ok());
    EXPECT_TRUE(Png::Decode(png, 64 * 64).Ok());
}

TEST(PngTest, BrokenInputAndBadArgumentsFailCleanly) {
    auto png = Png::Encode(16, 16, 4, Gradient(16, 16, 4));
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const auto& bytes : {truncated, garbage, std::vector<uint8_t>{}}) {
        PngImage img = Png::Decode(bytes);
        EXPECT_FALSE(img.Ok());
        EXPECT_TRUE(img.pixels.empty());
    }
    EXPECT_TRUE(Png::Encode(0, 4, 4, Gradient(1, 4, 4)).empty());
    EXPECT_TRUE(Png::Encode(4, 4, 2, Gradient(4, 4, 2)).empty());
    EXPECT_TRUE(Png::Encode(4, 4, 4, Gradient(4, 3, 4)).empty());  // too few pixels
}

}  // namespace
}  // namespace engine
