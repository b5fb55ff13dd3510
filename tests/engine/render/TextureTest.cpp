#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// 2x2: top row black, white; bottom row red, blue (rows are stored top-down, UV y goes up).
Texture Checker() {
    Texture t(2, 2);
    Image& img = t.EditImage();
    img.At(0, 0) = Color32(0, 0, 0);
    img.At(1, 0) = Color32(255, 255, 255);
    img.At(0, 1) = Color32(255, 0, 0);
    img.At(1, 1) = Color32(0, 0, 255);
    return t;
}

void ExpectColor(Color c, Color e, float tol = 1e-4f) {
    EXPECT_NEAR(c.r, e.r, tol);
    EXPECT_NEAR(c.g, e.g, tol);
    EXPECT_NEAR(c.b, e.b, tol);
    EXPECT_NEAR(c.a, e.a, tol);
}

}  // namespace

TEST(TextureTest, TexelCentresAndBilinearMidpoint) {
    Texture t = Checker();
    ExpectColor(t.Sample({0.25f, 0.25f}), Color::Red());  // bottom-left texel
    ExpectColor(t.Sample({0.75f, 0.75f}), Color::White());
    // Centre: the average of all four.
    ExpectColor(t.Sample({0.5f, 0.5f}), Color(0.5f, 0.25f, 0.5f, 1));
}

TEST(TextureTest, ClampAndRepeatWrap) {
    Texture t = Checker();
    t.SetWrapMode(WrapMode::Clamp);
    // Past the left edge at the bottom row: clamped to the red texel.
    ExpectColor(t.Sample({-3.0f, 0.25f}), Color::Red());
    t.SetWrapMode(WrapMode::Repeat);
    // u = 1.0 sits between the right texel (blue) and the wrapped left one (red).
    ExpectColor(t.Sample({1.0f, 0.25f}), Color(0.5f, 0, 0.5f, 1));
    ExpectColor(t.Sample({-1.75f, 2.25f}), Color::Red());
    t.SetFilterMode(FilterMode::Point);
    ExpectColor(t.Sample({1.6f, 0.9f}), Color::White());
}

TEST(TextureTest, TransparentTexelsDoNotDarkenFilteredColour) {
    Texture t(2, 1, Color32(0, 0, 0, 0));
    t.EditImage().At(1, 0) = Color32(255, 0, 0, 255);
    Color c = t.Sample({0.5f, 0.5f});
    ExpectColor(c, Color(1, 0, 0, 0.5f));
}

TEST(TextureTest, EmptySamplesWhiteAndEditsBumpRevision) {
    Texture empty;
    ExpectColor(empty.Sample({0.3f, 0.3f}), Color::White());
    Texture t(1, 1);
    uint64_t r = t.revision();
    t.EditImage().At(0, 0) = Color32(1, 2, 3);
    EXPECT_NE(t.revision(), r);
}

TEST(TextureTest, ReadPixelsIntoRgbTextureDropsAlpha) {
    RenderTexture rt(3, 2);
    EXPECT_FALSE(rt.isCreated());
    rt.Target().Fill(Color32(10, 20, 30, 0));
    Texture dst;
    dst.SetFormat(TextureFormat::RGB8);
    dst.ReadPixels(rt.image(), 0, 0, rt.width(), rt.height());
    ASSERT_EQ(dst.width(), 3);
    EXPECT_EQ(dst.image().At(2, 1), Color32(10, 20, 30, 255));
    rt.Release();
    EXPECT_FALSE(rt.isCreated());
    EXPECT_EQ(rt.width(), 3);
    rt.Create();
    EXPECT_EQ(rt.image().width(), 3);
}
