#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/FillShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

const Color32 kBlack(0, 0, 0, 255);

// A square of size px at (x, y) with UVs over the unit square (v up, image rows down).
void DrawSquare(Image& img, const Material& m, float x, float y, float size) {
    std::vector<Vec2> pos = {{x, y + size}, {x + size, y + size}, {x + size, y}, {x, y}};
    std::vector<Vec2> uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3};
    Rasterizer::Vertices v;
    v.positions = pos.data();
    v.uvs = uv.data();
    v.count = pos.size();
    v.indices = idx.data();
    v.indexCount = idx.size();
    Rasterizer r;
    r.Draw(img, v, m);
}

Material Fill(Color c1, Color c2, Vec2 tap, float dissolve) {
    Material m(FillShaders::Fill());
    m.SetColor("_GradientColor1", c1);
    m.SetColor("_GradientColor2", c2);
    m.SetVector("_TapPosition", {tap.x, tap.y, 0, 0});
    m.SetFloat("_DissolveAmount", dissolve);
    return m;
}

// Pixel at UV (u, v) of a 64 px square drawn at the origin.
Color32 AtUv(const Image& img, float u, float v) {
    int x = std::min(63, static_cast<int>(u * 64));
    int y = std::min(63, static_cast<int>((1 - v) * 64));
    return img.At(x, y);
}

}  // namespace

TEST(FillShadersTest, DissolveRevealsFromTheTapAndCoversAllAtOne) {
    const Color red = Color::Red();
    struct Case {
        Vec2 tap;
        float dissolve;
        Vec2 probe;
        bool filled;
    } cases[] = {
        {{0.5f, 0.5f}, 0.0f, {0.5f, 0.5f}, false},  // nothing at 0, even at the tap
        {{0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}, false},
        {{0.0f, 0.0f}, 1.0f, {0.99f, 0.99f}, true},  // the farthest corner at 1, from any tap
        {{1.0f, 0.0f}, 1.0f, {0.01f, 0.99f}, true},
        {{0.5f, 0.5f}, 1.0f, {0.01f, 0.01f}, true},
        {{0.2f, 0.7f}, 1.0f, {0.99f, 0.01f}, true},
        {{0.5f, 0.5f}, 0.3f, {0.5f, 0.5f}, true},  // half-way: the tap's surroundings only
        {{0.5f, 0.5f}, 0.3f, {0.02f, 0.02f}, false},
    };
    for (const Case& c : cases) {
        Image img(64, 64, kBlack);
        DrawSquare(img, Fill(red, red, c.tap, c.dissolve), 0, 0, 64);
        Color32 got = AtUv(img, c.probe.x, c.probe.y);
        EXPECT_EQ(got, c.filled ? Color32(255, 0, 0, 255) : kBlack)
            << "tap " << c.tap.x << "," << c.tap.y << " dissolve " << c.dissolve << " probe " << c.probe.x << ","
            << c.probe.y;
    }
}

TEST(FillShadersTest, FullDissolveLeavesNoUncoveredPixel) {
    Image img(64, 64, kBlack);
    DrawSquare(img, Fill(Color::Green(), Color::Green(), {0.1f, 0.9f}, 1.0f), 0, 0, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(img.At(x, y), Color32(0, 255, 0, 255)) << x << "," << y;
}

TEST(FillShadersTest, GradientRunsFromTheTapToTheFarthestCorner) {
    Image img(64, 64, kBlack);
    DrawSquare(img, Fill(Color::Red(), Color::Blue(), {0, 0}, 1.0f), 0, 0, 64);
    Color32 atTap = AtUv(img, 0.0f, 0.0f), far = AtUv(img, 0.995f, 0.995f), mid = AtUv(img, 0.5f, 0.5f);
    EXPECT_GE(atTap.r, 250);
    EXPECT_LE(atTap.b, 5);
    EXPECT_LE(far.r, 5);
    EXPECT_GE(far.b, 250);
    EXPECT_NEAR(mid.r, 128, 6);
    EXPECT_NEAR(mid.b, 128, 6);
}

TEST(FillShadersTest, PatternKeepsOneDensityAcrossRegionSizes) {
    // A 2x2 checker; tiled, one period spans 1 / (scale x tiling) of the UV square.
    auto checker = std::make_shared<Texture>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            checker->EditImage().At(x, y) = (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(40, 40, 40, 255);
    checker->SetFilterMode(FilterMode::Point);
    auto pattern = [&](float scale) {
        Material m = Fill(Color::White(), Color::White(), {0.5f, 0.5f}, 1.0f);
        m.SetInt("_IsTexture", 1);
        m.SetTexture("_Texture", checker);
        m.SetFloat("_TextureScale", scale);
        m.SetFloat("_TextureTiling", 4);
        return m;
    };
    // The small region is half the size of the big one: with half the scale its pixels repeat the
    // big region's first quarter exactly.
    Image big(64, 64, kBlack), small(32, 32, kBlack);
    DrawSquare(big, pattern(1.0f), 0, 0, 64);
    DrawSquare(small, pattern(0.5f), 0, 0, 32);
    int differences = 0, whites = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            differences += !(small.At(x, y) == big.At(x, y + 32));
            whites += small.At(x, y).r == 255;
        }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(whites, 32 * 32 / 2);  // a checker: half of it light, so it did tile
    // Four periods across the big square, each of 16 px: the pattern wraps evenly.
    EXPECT_EQ(big.At(1, 1), big.At(17, 17));
    EXPECT_NE(big.At(1, 1), big.At(9, 1));
}

TEST(FillShadersTest, HighlightMovesTowardGreyAndTheMainColourTints) {
    Image img(64, 64, kBlack);
    Material m = Fill(Color::Red(), Color::Red(), {0.5f, 0.5f}, 1.0f);
    m.SetFloat("_Highlight", 1.0f);
    DrawSquare(img, m, 0, 0, 64);
    Color32 lit = AtUv(img, 0.5f, 0.5f);
    EXPECT_NEAR(lit.r, 228, 1);
    EXPECT_NEAR(lit.g, 100, 1);
    EXPECT_EQ(lit.a, 255);
    Image tinted(64, 64, kBlack);
    Material t = Fill(Color::White(), Color::White(), {0.5f, 0.5f}, 1.0f);
    t.SetColor(Color(0, 1, 0, 1));
    DrawSquare(tinted, t, 0, 0, 64);
    EXPECT_EQ(AtUv(tinted, 0.5f, 0.5f), Color32(0, 255, 0, 255));
}

TEST(FillShadersTest, OverlayShowsItsTextureAndNothingWithout) {
    Image img(64, 64, kBlack);
    Material m(FillShaders::Overlay());
    DrawSquare(img, m, 0, 0, 64);
    EXPECT_EQ(AtUv(img, 0.5f, 0.5f), kBlack);
    auto paint = std::make_shared<Texture>(4, 4, Color32(0, 0, 0, 0));
    paint->EditImage().At(0, 3) = Color32(10, 200, 30, 255);  // bottom-left texel
    paint->SetFilterMode(FilterMode::Point);
    m.SetMainTexture(paint);
    DrawSquare(img, m, 0, 0, 64);
    EXPECT_EQ(AtUv(img, 0.05f, 0.05f), Color32(10, 200, 30, 255));
    EXPECT_EQ(AtUv(img, 0.9f, 0.9f), kBlack);
}
