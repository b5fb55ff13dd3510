#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

struct Scene {
    std::vector<Vec2> pos;
    std::vector<uint32_t> idx;
    std::vector<Vec2> uv;
    std::vector<Color> col;
};

void Draw(Rasterizer& r, Image& img, const Scene& s, const Material& m, Rasterizer::Options o = {}) {
    Rasterizer::Vertices v;
    v.positions = s.pos.data();
    v.count = s.pos.size();
    v.indices = s.idx.data();
    v.indexCount = s.idx.size();
    v.uvs = s.uv.empty() ? nullptr : s.uv.data();
    v.colors = s.col.empty() ? nullptr : s.col.data();
    r.Draw(img, v, m, o);
}

Material Flat(Color c) {
    Material m(Shaders::Flat());
    m.SetColor(c);
    return m;
}

double AlphaSum(const Image& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += img.At(x, y).a / 255.0;
    return sum;
}

double TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs(Vec2::Cross(b - a, c - a)) * 0.5;
}

}  // namespace

TEST(RasterizerTest, CoverageOfKnownTriangles) {
    struct Case {
        Vec2 a, b, c;
    } cases[] = {
        {{0, 0}, {16, 0}, {0, 16}},                    // axis-aligned right triangle on pixel corners
        {{2.3f, 1.7f}, {29.1f, 9.4f}, {7.8f, 30.2f}},  // arbitrary, fractional
        {{30, 2}, {1.5f, 3}, {20, 28.75f}},            // clockwise on screen
        {{0.5f, 0.5f}, {31.5f, 1.0f}, {0.5f, 1.5f}},   // a one-pixel sliver
    };
    Rasterizer r;
    for (const Case& c : cases) {
        Image img(32, 32, Color32(0, 0, 0, 0));
        Draw(r, img, {{c.a, c.b, c.c}, {0, 1, 2}}, Flat(Color::White()));
        double area = TriangleArea(c.a, c.b, c.c);
        // Each edge pixel is off by at most 1/32 on average; the total stays close to the area.
        EXPECT_NEAR(AlphaSum(img), area, 0.01 * area + 0.5) << c.a.x;
    }

    // Pixel level: inside full, outside empty, the diagonal of the right triangle half covered.
    Image img(16, 16, Color32(0, 0, 0, 0));
    Draw(r, img, {{{0, 0}, {16, 0}, {0, 16}}, {0, 1, 2}}, Flat(Color::White()));
    EXPECT_EQ(img.At(2, 2).a, 255);
    EXPECT_EQ(img.At(15, 15).a, 0);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(img.At(i, 15 - i).a / 255.0, 0.5, 1.0 / 16 + 1e-6) << i;
    EXPECT_EQ(img.At(2, 2), Color32(255, 255, 255, 255));  // colour untouched by coverage
}

TEST(RasterizerTest, SharedEdgesNeitherDoubleBlendNorLeaveGaps) {
    // A quad split along a slanted diagonal plus a fan around an off-grid centre: every interior
    // pixel must come out exactly like a pixel away from any edge.
    const Vec2 c{13.37f, 11.71f};
    Scene s;
    s.pos = {{1.2f, 1.6f}, {30.4f, 2.9f}, {29.7f, 30.1f}, {2.1f, 28.8f}, c};
    s.idx = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    Rasterizer r;
    for (float alpha : {1.0f, 0.5f}) {
        Image img(32, 32, Color32(0, 0, 255, 255));
        Draw(r, img, s, Flat(Color(1, 0, 0, alpha)));
        const Color32 expected = img.At(16, 20);
        // Pixels at least 2 px inside the outer boundary, including those crossed by the four
        // interior edges and the one holding the shared centre vertex.
        for (int y = 5; y < 27; ++y)
            for (int x = 5; x < 27; ++x)
                ASSERT_EQ(img.At(x, y), expected) << x << "," << y << " alpha " << alpha;
        EXPECT_EQ(expected.r, Color32::ToByte(alpha));
    }

    // Drawn separately onto a transparent target, the two halves' alphas along the diagonal sum to 1.
    Scene left{{{0, 0}, {32, 0}, {0, 32}}, {0, 1, 2}};
    Scene right{{{32, 0}, {32, 32}, {0, 32}}, {0, 1, 2}};
    Image a(32, 32, Color32(0, 0, 0, 0)), b(32, 32, Color32(0, 0, 0, 0));
    Draw(r, a, left, Flat(Color::White()));
    Draw(r, b, right, Flat(Color::White()));
    for (int i = 0; i < 32; ++i) {
        int x = i, y = 31 - i;
        EXPECT_LE(std::abs(a.At(x, y).a + b.At(x, y).a - 255), 1) << i;
        EXPECT_GT(a.At(x, y).a, 0);
    }
}

TEST(RasterizerTest, UvAndVertexColourInterpolation) {
    // A plain C++ shader that shows the UV as red/green.
    static const Shader uvShader(
        "UvDebug", nullptr,
        [](const FragmentIn& in, const ShaderParams&) { return Color(in.uv.x, in.uv.y, 0, 1); },
        Shader::kUsesUv);
    Scene quad;
    quad.pos = {{0, 20}, {40, 20}, {40, 0}, {0, 0}};  // y down: the first vertex is the bottom-left
    quad.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.idx = {0, 1, 2, 0, 2, 3};
    Image img(40, 20, Color32(0, 0, 0, 0));
    Rasterizer r;
    Draw(r, img, quad, Material(&uvShader));
    for (int y = 0; y < 20; y += 3) {
        for (int x = 0; x < 40; x += 3) {
            EXPECT_NEAR(img.At(x, y).r, (x + 0.5) / 40 * 255, 1.0) << x << "," << y;
            EXPECT_NEAR(img.At(x, y).g, (1 - (y + 0.5) / 20) * 255, 1.0) << x << "," << y;
        }
    }

    // Vertex colours: red at the left, blue at the right.
    quad.col = {Color::Red(), Color::Blue(), Color::Blue(), Color::Red()};
    Draw(r, img, quad, Material(Shaders::VertexColor()));
    EXPECT_NEAR(img.At(19, 10).r, 255 * (1 - 19.5 / 40), 1.0);
    EXPECT_NEAR(img.At(19, 10).b, 255 * (19.5 / 40), 1.0);
}

TEST(RasterizerTest, TexturedQuadSamplesTheTexture) {
    auto tex = std::make_shared<Texture>(2, 1);
    tex->EditImage().At(0, 0) = Color32(255, 0, 0);
    tex->EditImage().At(1, 0) = Color32(0, 255, 0);
    tex->SetFilterMode(FilterMode::Point);
    Material m(Shaders::Ui());
    m.SetMainTexture(tex);
    m.SetColor(Color(1, 1, 1, 0.5f));
    Scene quad{{{0, 8}, {8, 8}, {8, 0}, {0, 0}}, {0, 1, 2, 0, 2, 3}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}};
    Image img(8, 8, Color32(0, 0, 0, 255));
    Rasterizer r;
    Draw(r, img, quad, m);
    EXPECT_EQ(img.At(1, 4), Color32(128, 0, 0, 255));
    EXPECT_EQ(img.At(6, 4), Color32(0, 128, 0, 255));
}

TEST(RasterizerTest, StraightAlphaSourceOver) {
    struct Case {
        Color32 dst;
        Color src;
        Color32 out;
    } cases[] = {
        {{0, 0, 255, 255}, {1, 0, 0, 1}, {255, 0, 0, 255}},       // opaque replaces
        {{0, 0, 255, 255}, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},  // half over opaque
        {{0, 0, 0, 0}, {1, 0, 0, 0.5f}, {255, 0, 0, 128}},        // over nothing keeps the colour
        {{0, 0, 255, 128}, {1, 0, 0, 0.5f}, {170, 0, 85, 192}},   // over half-transparent
        {{10, 20, 30, 40}, {1, 1, 1, 0}, {10, 20, 30, 40}},       // invisible leaves it
    };
    for (const Case& c : cases) {
        Color32 d = c.dst;
        Rasterizer::Blend(d, c.src);
        EXPECT_EQ(d, c.out) << int(c.dst.a) << " " << c.src.a;
    }
}

TEST(RasterizerTest, ClipTintAndBadInputAreSafe) {
    Scene full{{{-5, -5}, {50, -5}, {-5, 50}, {50, 50}}, {0, 1, 2, 1, 3, 2}};
    Rasterizer r;
    Image img(16, 16, Color32(0, 0, 0, 0));
    Rasterizer::Options o;
    o.clip = {4, 4, 8, 8};
    o.tint = Color(1, 1, 1, 0.5f);
    Draw(r, img, full, Flat(Color::White()), o);
    EXPECT_EQ(img.At(4, 4).a, 128);
    EXPECT_EQ(img.At(7, 7).a, 128);
    EXPECT_EQ(img.At(8, 7).a, 0);
    EXPECT_EQ(img.At(3, 4).a, 0);

    // NaN, huge and out-of-range vertices are skipped or clamped, never crash.
    Image img2(8, 8, Color32(0, 0, 0, 0));
    Scene bad{{{0, 0}, {std::nanf(""), 3}, {1e30f, 1e30f}, {8, 0}, {0, 8}},
              {0, 1, 3, 0, 9, 3, 0, 2, 4, 0, 3}};
    Draw(r, img2, bad, Flat(Color::White()));
    SUCCEED();
}

TEST(RasterizerTest, DrawMeshAppliesTheTransform) {
    Mesh mesh;
    mesh.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    Rasterizer r;
    Image img(10, 10, Color32(0, 0, 0, 0));
    // Unit square scaled by 4 and moved to (2, 3).
    r.DrawMesh(img, mesh, Affine2::Translate(2, 3) * Affine2::Scale(4, 4), Flat(Color::Green()));
    EXPECT_EQ(img.At(2, 3), Color32(0, 255, 0, 255));
    EXPECT_EQ(img.At(5, 6), Color32(0, 255, 0, 255));
    EXPECT_EQ(img.At(6, 6).a, 0);
    EXPECT_DOUBLE_EQ(AlphaSum(img), 16.0);
}

TEST(RasterizerTest, OutlineCoversWhatTheTrianglesCover) {
    // A ring (a hole through a fan of slivers) drawn from its triangles and from its outline, plain
    // and mirrored: the outline keeps only boundary edges and the pixels stay the same.
    Mesh mesh;
    std::vector<Vec2> pos;
    std::vector<uint32_t> tri;
    const int n = 24;
    for (int k = 0; k < n; ++k) {
        const float a = 2 * kPi * k / n;
        pos.push_back({std::cos(a) * 0.9f, std::sin(a) * 0.9f});
        pos.push_back({std::cos(a) * 0.4f, std::sin(a) * 0.4f});
    }
    for (int k = 0; k < n; ++k) {
        const uint32_t o0 = 2 * k, i0 = 2 * k + 1, o1 = 2 * ((k + 1) % n), i1 = o1 + 1;
        tri.insert(tri.end(), {o0, o1, i1, o0, i1, i0});
    }
    mesh.SetPositions(pos);
    mesh.SetTriangles(tri);
    std::vector<uint32_t> outline;
    Rasterizer::BuildOutline(pos.data(), pos.size(), tri.data(), tri.size(), outline);
    EXPECT_EQ(outline.size(), 2u * 2 * n);  // outer and inner circle, one edge per segment

    const Material red = Flat(Color(1, 0, 0, 0.6f));
    for (float sx : {1.0f, -1.0f}) {
        const Affine2 m = Affine2::Translate(20.3f, 19.7f) * Affine2::Scale(17.2f * sx, -17.2f);
        Rasterizer r;
        Image plain(40, 40, Color32(0, 0, 255, 255)), prepared = plain;
        r.DrawMesh(plain, mesh, m, red);
        mesh.PrepareOutline();
        ASSERT_NE(mesh.outline(), nullptr);
        r.DrawMesh(prepared, mesh, m, red);
        EXPECT_EQ(0, std::memcmp(plain.data(), prepared.data(), 40u * 40 * 4)) << sx;
        EXPECT_EQ(plain.At(20, 20), Color32(0, 0, 255, 255)) << "the hole stays empty";
        EXPECT_EQ(plain.At(20, 5), Color32(153, 0, 102, 255));
        mesh.SetTriangles(tri);  // a change drops the outline
        EXPECT_EQ(mesh.outline(), nullptr);
    }
}

TEST(RasterizerTest, AttributesThatAreNotOnePlaneAreShadedPerTriangle) {
    // Four corner colours that no single plane holds: each triangle interpolates its own three.
    Scene quad;
    quad.pos = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    quad.col = {Color::Red(), Color::Red(), Color::Blue(), Color::Red()};
    quad.idx = {0, 1, 2, 0, 2, 3};
    Image img(32, 32, Color32(0, 0, 0, 255));
    Rasterizer r;
    Draw(r, img, quad, Material(Shaders::VertexColor()));
    // Below the diagonal (0,0)-(32,32) the blue corner (32,32) pulls only along x; above it along y.
    EXPECT_NEAR(img.At(28, 4).b, 255 * (4.5 / 32), 2.0);
    EXPECT_NEAR(img.At(4, 28).b, 255 * (4.5 / 32), 2.0);
    EXPECT_EQ(img.At(16, 0).r, 255 - img.At(16, 0).b);
}
