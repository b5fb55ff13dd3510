#include <gtest/gtest.h>

#include <cmath>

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

namespace {

Texture Noise(int w, int h, uint8_t alpha, bool mixed) {
    Texture t(w, h);
    Image& img = t.EditImage();
    uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            img.At(x, y) = Color32(uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8),
                                   mixed && (x + y) % 3 == 0 ? uint8_t(s >> 4) : alpha);
        }
    return t;
}

// Spans, gathers and opaque stores give exactly the samples Sample gives (scaled and stored as a
// whole opaque pixel for the stores), prepared or not, whatever the texture and path.
void ExpectSpanMatchesSamples(const Texture& t, const char* what) {
    struct Run {
        Vec2 uv, step;
    };
    const Run runs[] = {
        {{-1.3f, 0.37f}, {0.031f, 0}},      // one row, a few texels a sample, across both edges
        {{0.2f, -0.4f}, {0.0071f, 0.013f}},  // diagonal, below the picture
        {{0.9f, 1.02f}, {0.0004f, 0}},      // magnified, over the top and right edges
        {{3.7f, 2.2f}, {-0.37f, -0.05f}},    // backwards, many tiles a step
    };
    constexpr int kMax = 64;
    auto same = [](const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    // Whole blocks of samples and a ragged end.
    for (const int n : {kMax, 13})
    for (const Run& r : runs) {
        Color out[kMax], at[kMax + 1];
        Vec2 uvs[kMax + 1];
        t.SampleSpan(r.uv, r.step, n, out);
        for (int q = 0; q < n; ++q) uvs[q] = {r.uv.x + r.step.x * q, r.uv.y + r.step.y * q};
        uvs[n] = {std::nanf(""), 2e7f};  // a gather takes what spans would not
        t.SampleAt(uvs, n + 1, at);
        for (int q = 0; q < n; ++q) {
            const Color e = t.Sample(uvs[q]);
            ASSERT_TRUE(same(out[q], e)) << what << " sample " << q << " of the run from (" << r.uv.x << ", "
                                         << r.uv.y << ")";
            ASSERT_TRUE(same(at[q], e)) << what << " gathered sample " << q;
        }
        ASSERT_TRUE(same(at[n], t.Sample(uvs[n]))) << what << " gathered wild UV";
        // Factors inside and outside [0, 1]; stores are refused unless every sample comes out opaque.
        for (const Color& f : {Color::White(), Color(0.5f, 0.8f, 0.1f, 1), Color(1.7f, -0.3f, 3e9f, 1)}) {
            Color32 px[kMax + 1];
            px[n] = Color32(1, 2, 3, 4);
            if (!t.StoreOpaqueSpan(r.uv, r.step, n, f, px)) continue;
            ASSERT_EQ(px[n], Color32(1, 2, 3, 4)) << what << ": a store past the span";
            for (int q = 0; q < n; ++q) {
                const Color e = out[q] * f;
                ASSERT_GE(e.a, 254.5f / 255.0f) << what;
                ASSERT_EQ(px[q], Color32(Color32::ToByte(e.r), Color32::ToByte(e.g), Color32::ToByte(e.b), 255))
                    << what << " stored sample " << q;
            }
        }
    }
}

}  // namespace

TEST(TextureTest, SpansEqualSamplesWithAndWithoutThePreparedCopy) {
    struct Case {
        int w, h;
        uint8_t alpha;
        bool mixed;
    };
    const Case cases[] = {{8, 8, 255, false}, {6, 5, 255, false}, {7, 4, 128, false}, {8, 4, 255, true},
                          {5, 3, 0, true},     {1, 1, 0, false}};
    // The eight-wide code where the CPU has it, and the four-wide code.
    const bool before = Texture::WideSampling(), wide = Texture::SetWideSampling(true);
    for (const bool useWide : {true, false})
    for (const Case& c : cases)
        for (WrapMode wrap : {WrapMode::Clamp, WrapMode::Repeat}) {
            if (useWide && !wide) continue;
            Texture::SetWideSampling(useWide);
            Texture t = Noise(c.w, c.h, c.alpha, c.mixed);
            t.SetWrapMode(wrap);
            const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " alpha " +
                                     std::to_string(c.alpha) + (c.mixed ? " mixed" : "") +
                                     (wrap == WrapMode::Clamp ? " clamp" : " repeat");
            ExpectSpanMatchesSamples(t, (what + " unprepared").c_str());
            t.PrepareSampling();
            ExpectSpanMatchesSamples(t, (what + " prepared").c_str());
            Color32 px[4];
            EXPECT_EQ(t.StoreOpaqueSpan({0.1f, 0.2f}, {0.01f, 0}, 4, Color::White(), px), c.alpha == 255 && !c.mixed)
                << what << ": opaque stores come from the prepared copy of an opaque texture";
            // A change after preparing is seen at once, the stale copy left unread.
            t.SetWrapMode(wrap == WrapMode::Clamp ? WrapMode::Repeat : WrapMode::Clamp);
            ExpectSpanMatchesSamples(t, (what + " rewrapped").c_str());
            t.EditImage().At(0, 0) = Color32(1, 2, 3, c.alpha);
            t.PrepareSampling();
            t.EditImage().At(c.w - 1, c.h - 1) = Color32(250, 1, 9, c.alpha);
            ExpectSpanMatchesSamples(t, (what + " edited").c_str());
        }
    Texture::SetWideSampling(before);
}
