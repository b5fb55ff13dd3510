#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

std::shared_ptr<Mesh> Square(float half) {
    auto m = std::make_shared<Mesh>();
    m->SetPositions({{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}});
    m->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(40, 40);
        Renderer::Invalidate();
        Renderer::ResetStats();
    }
    void TearDown() override { Screen::SetSize(720, 1280); }

    // Camera at z = -10 seeing 10x10 world units on the 40x40 screen (4 px per unit).
    Camera* MakeCamera(Vec3 pos = {0, 0, -10}, float size = 5) {
        Node* n = Node::Create("camera");
        n->SetLocalPosition(pos);
        Camera* c = n->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        c->SetBackgroundColor(Color::Black());
        return c;
    }
    // A frame of the screen drawn on the given number of render workers.
    static Image FrameOn(int workers) {
        RenderWorkers::SetCount(workers);
        Image image;
        Renderer::RenderFrame(image);
        return image;
    }
    MeshRenderer* MakeQuad(const char* name, Vec3 pos, Color color, float half = 2, int layer = 0) {
        Node* n = Node::Create(name);
        n->SetLocalPosition(pos);
        n->AddComponent<MeshFilter>(Square(half));
        auto mat = std::make_shared<Material>(Shaders::Flat());
        mat->SetColor(color);
        MeshRenderer* r = n->AddComponent<MeshRenderer>(mat);
        r->SetLayer(layer);
        return r;
    }
    // A quad showing a small texture of uneven texels (some translucent), tinted by color.
    MeshRenderer* MakeTexturedQuad(const char* name, Vec3 pos, Color color, float half = 2, int layer = 0) {
        MeshRenderer* r = MakeQuad(name, pos, color, half, layer);
        auto tex = std::make_shared<Texture>(5, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                tex->EditImage().At(x, y) = Color32(uint8_t(40 * x + 7), uint8_t(90 * y + 11), uint8_t(200 - 30 * x),
                                                    uint8_t(x == 2 ? 120 : 255));
        auto mat = std::make_shared<Material>(Shaders::Ui());
        mat->SetMainTexture(tex);
        mat->SetColor(color);
        r->SetSharedMaterial(mat);
        return r;
    }
    // World point to the screen pixel under it.
    Color32 At(const Image& img, const Camera& cam, Vec2 world) {
        Vec3 s = cam.WorldToScreenPoint({world.x, world.y, 0});
        return img.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    App app;
    Image screen;
};

}  // namespace

TEST_F(RendererTest, CameraScreenWorldRoundTrip) {
    Screen::SetSize(720, 1280);
    Camera* cam = MakeCamera({1, 2, -10}, 5);
    cam->SetRect({0, 0.25f, 1, 0.75f});  // the area above a bottom panel
    // The view centre lands in the middle of the viewport: 480 px from the top of a 1280 screen.
    Vec3 c = cam->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(c.x, 360, 1e-3);
    EXPECT_NEAR(c.y, 480, 1e-3);
    EXPECT_NEAR(c.z, 10, 1e-5);
    // y up in the world is up on the screen; the viewport height spans 2 * size world units.
    Vec3 top = cam->WorldToScreenPoint({1, 7, 0});
    EXPECT_NEAR(top.y, 0, 1e-3);
    EXPECT_NEAR(cam->aspect(), 720.0f / 960.0f, 1e-6);
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{-3.3f, 6.1f, -2}, Vec3{4.5f, -1.25f, 5}}) {
        Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
        EXPECT_NEAR(back.x, w.x, 1e-4);
        EXPECT_NEAR(back.y, w.y, 1e-4);
        EXPECT_NEAR(back.z, w.z, 1e-4);
        Vec3 vp = cam->ScreenToViewportPoint(cam->WorldToScreenPoint(w));
        Vec3 vw = cam->ViewportToWorldPoint(vp);
        EXPECT_NEAR(vw.x, w.x, 1e-4);
        EXPECT_NEAR(vw.y, w.y, 1e-4);
        Vec3 vp2 = cam->WorldToViewportPoint(w);
        EXPECT_NEAR(vp2.x, vp.x, 1e-5);
        EXPECT_NEAR(vp2.y, vp.y, 1e-5);
    }
    // A render-texture target measures against the texture, not the screen.
    cam->SetRect({0, 0, 1, 1});
    cam->SetTargetTexture(std::make_shared<RenderTexture>(100, 50));
    EXPECT_EQ(cam->pixelWidth(), 100);
    EXPECT_NEAR(cam->ViewportToScreenPoint({1, 0, 0}).y, 50, 1e-4);
}

TEST_F(RendererTest, FarToNearByWorldDepthThenCreationOrder) {
    Camera* cam = MakeCamera();
    // Created near-first, so only the depth sort can put the far one underneath.
    MakeQuad("near", {-1, 0, -3}, Color::Green());
    MakeQuad("far", {1, 0, -1}, Color::Red());
    // Equal depth: the later one is on top.
    MakeQuad("tieA", {0, 3, 0}, Color::Blue(), 1);
    MakeQuad("tieB", {0.5f, 3, 0}, Color::White(), 1);
    // A child's depth adds to its parent's.
    MeshRenderer* child = MakeQuad("child", {0, -3, 0}, Color(1, 1, 0), 1);
    Node* parent = Node::Create("parent");
    parent->SetLocalPosition({0, 0, -5});
    child->node()->SetParent(parent);
    MakeQuad("under", {0, -3, -4}, Color(0, 1, 1), 1);

    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {0, 0}), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(screen, *cam, {2.5f, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(screen, *cam, {0.25f, 3}), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(screen, *cam, {-0.75f, 3}), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(screen, *cam, {0, -3}), Color32(255, 255, 0, 255));
    EXPECT_EQ(At(screen, *cam, {-4.5f, -4.5f}), Color32(0, 0, 0, 255));  // background
}

TEST_F(RendererTest, CullingMasksClipRangeAndInactiveObjects) {
    Camera* cam = MakeCamera();
    cam->SetCullingMask((1u << 0) | (1u << 12));
    MakeQuad("layer8", {-3, 0, 0}, Color::Red(), 1, 8);
    MakeQuad("layer12", {0, 0, 0}, Color::Green(), 1, 12);
    MakeQuad("behind", {3, 0, -20}, Color::Blue(), 1, 0);  // behind the camera
    MeshRenderer* off = MakeQuad("off", {0, 3, 0}, Color::White(), 1, 0);
    off->node()->SetActive(false);
    MeshRenderer* disabled = MakeQuad("disabled", {0, -3, 0}, Color::White(), 1, 0);
    disabled->SetEnabled(false);

    Renderer::RenderFrame(screen);
    const Color32 black(0, 0, 0, 255);
    EXPECT_EQ(At(screen, *cam, {-3, 0}), black);
    EXPECT_EQ(At(screen, *cam, {0, 0}), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(screen, *cam, {3, 0}), black);
    EXPECT_EQ(At(screen, *cam, {0, 3}), black);
    EXPECT_EQ(At(screen, *cam, {0, -3}), black);

    // A second camera drawing after the first with only layer 8 adds it, over the first's result.
    Camera* second = MakeCamera();
    second->SetCullingMask(1u << 8);
    second->SetDepth(1);
    second->SetClearFlags(CameraClearFlags::Nothing);
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {-3, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(screen, *cam, {0, 0}), Color32(0, 255, 0, 255));
}

TEST_F(RendererTest, RenderTextureReadBack) {
    Camera* cam = MakeCamera();
    auto rt = std::make_shared<RenderTexture>(8, 8);
    cam->SetTargetTexture(rt);
    cam->SetEnabled(false);  // renders only when asked, as a preview camera does
    cam->SetBackgroundColor(Color(0.2f, 0.4f, 0.6f, 0));
    MakeQuad("left", {-2.5f, 0, 0}, Color::Red(), 2.5f);

    Renderer::RenderFrame(screen);
    EXPECT_FALSE(rt->isCreated());
    cam->Render();
    ASSERT_TRUE(rt->isCreated());
    std::vector<uint8_t> rgb, rgba;
    rt->ReadRGB8(rgb);
    rt->ReadRGBA8(rgba);
    ASSERT_EQ(rgb.size(), 8u * 8 * 3);
    // Row 3: left half the quad, right half the clear colour with alpha dropped.
    const uint8_t* row = rgb.data() + 3 * 8 * 3;
    EXPECT_EQ(row[0], 255);
    EXPECT_EQ(row[2], 0);
    EXPECT_EQ(row[7 * 3 + 0], 51);
    EXPECT_EQ(row[7 * 3 + 1], 102);
    EXPECT_EQ(row[7 * 3 + 2], 153);
    EXPECT_EQ(rgba[(3 * 8 + 7) * 4 + 3], 0);
    EXPECT_EQ(rgba[(3 * 8 + 0) * 4 + 3], 255);
    // The screen never saw it.
    EXPECT_EQ(screen.At(5, 20), Color32(0, 0, 0, 255));
}

TEST_F(RendererTest, UnchangedFramesAreReusedAndChangesRedrawn) {
    Camera* cam = MakeCamera();
    MeshRenderer* quad = MakeQuad("quad", {0, 0, 0}, Color::Red());
    Renderer::RenderFrame(screen);
    EXPECT_EQ(Renderer::stats().camerasDrawn, 1u);

    // Something scribbles on the screen (as the UI does); the next frame restores the cameras' result.
    screen.Fill(Color32(9, 9, 9, 255));
    Renderer::RenderFrame(screen);
    EXPECT_EQ(Renderer::stats().camerasDrawn, 1u);
    EXPECT_EQ(Renderer::stats().camerasReused, 1u);
    EXPECT_EQ(At(screen, *cam, {0, 0}), Color32(255, 0, 0, 255));

    // Each kind of change redraws: material, transform, mesh, camera.
    quad->material()->SetColor(Color::Green());
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {0, 0}), Color32(0, 255, 0, 255));
    quad->node()->SetLocalPosition({3, 0, 0});
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {0, 0}), Color32(0, 0, 0, 255));
    quad->node()->GetComponent<MeshFilter>()->mesh()->SetPositions(
        {{-5, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-5, 1, 0}});
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {0, 0}), Color32(0, 255, 0, 255));
    cam->SetOrthographicSize(2);
    Renderer::RenderFrame(screen);
    EXPECT_EQ(Renderer::stats().camerasDrawn, 5u);

    std::vector<uint8_t> rgba;
    ASSERT_TRUE(Renderer::ReadScreen(rgba, true));
    EXPECT_EQ(rgba.size(), 40u * 40 * 4);
}

TEST_F(RendererTest, SpritesAndInstancedMaterials) {
    Camera* cam = MakeCamera();
    auto tex = std::make_shared<Texture>(2, 1);
    tex->EditImage().At(0, 0) = Color32(255, 0, 0);
    tex->EditImage().At(1, 0) = Color32(0, 0, 255);
    tex->SetFilterMode(FilterMode::Point);
    Sprite sprite{tex, {}, {0.5f, 0.5f}, 0.5f};  // 2x1 texels at 0.5 px per unit: 4 x 2 world units
    Node* n = Node::Create("sprite");
    SpriteRenderer* sr = n->AddComponent<SpriteRenderer>(sprite);
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {-1, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(screen, *cam, {1, 0}), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(screen, *cam, {0, 1.5f}), Color32(0, 0, 0, 255));
    sr->SetFlip(true, false);
    sr->SetColor(Color(1, 1, 1, 0.5f));
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {-1, 0}), Color32(0, 0, 128, 255));

    // The renderer's own material is a copy: the shared one and other users keep their colour.
    MeshRenderer* a = MakeQuad("a", {-3, -3, 0}, Color::Red(), 1);
    Node* bn = Node::Create("b");
    bn->SetLocalPosition({3, -3, 0});
    bn->AddComponent<MeshFilter>(Square(1));
    MeshRenderer* b = bn->AddComponent<MeshRenderer>(a->sharedMaterial());
    a->material()->SetColor(Color::Green());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::Red());
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {-3, -3}), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(screen, *cam, {3, -3}), Color32(255, 0, 0, 255));
}

TEST_F(RendererTest, ParallelBandsMatchOneThread) {
    Screen::SetSize(300, 400);  // large enough to be split into bands
    MakeCamera({0, 0, -10}, 5)->SetCullingMask(~(1u << 5));
    // A second camera that clears nothing, its bar over a few rows: its bands follow the bar.
    Camera* bar = MakeCamera({100, 0, -10}, 5);
    bar->SetClearFlags(CameraClearFlags::Nothing);
    bar->SetDepth(1);
    bar->SetCullingMask(1u << 5);
    MakeQuad("bar", {100, -4.2f, 0}, Color(0.9f, 0.8f, 0.2f, 0.7f), 0.6f, 5)->node()->SetLocalScale({6, 1, 1});
    for (int i = 0; i < 12; ++i) {
        MeshRenderer* r = MakeQuad("q", {-3.7f + i * 0.61f, -4.1f + i * 0.73f, -0.1f * i},
                                   Color(0.1f * i, 0.5f, 1 - 0.07f * i, 0.6f), 1.3f);
        r->node()->SetLocalRotation(17.0f * i);
    }
    // Textured draws interpolate their UVs over the pixels: a pixel must get the same ones in
    // whichever band it is drawn.
    for (int i = 0; i < 3; ++i)
        MakeTexturedQuad("t", {-2.5f + 2.2f * i, 3.0f - 3.1f * i, -1.5f}, Color(1, 1, 1, 0.9f), 1.6f)
            ->node()->SetLocalRotation(11.0f + 29.0f * i);
    // Opaque textures on the textured shader: stored straight from the texels, magnified (eight
    // samples between a few texels) and shrunk (many texels a sample), with partly covered edges;
    // the third is upright, so each row reads one row of texels.
    for (int i = 0; i < 3; ++i) {
        const int side = i == 1 ? 64 : 16;
        auto tex = std::make_shared<Texture>(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                tex->EditImage().At(x, y) = Color32(uint8_t(x * 251 / side), uint8_t(y * 13), uint8_t((x ^ y) * 5), 255);
        tex->SetWrapMode(WrapMode::Repeat);
        auto mat = std::make_shared<Material>(Shaders::Textured());
        mat->SetMainTexture(tex);
        const Vec3 at = i == 2 ? Vec3{-2.6f, -2.2f, -1.7f} : Vec3{-1.2f + 2.6f * i, 0.9f - 2.4f * i, -1.7f};
        MeshRenderer* r = MakeQuad("opaque", at, Color::White(), 1.5f);
        r->SetSharedMaterial(mat);
        r->node()->SetLocalRotation(i == 2 ? 0.0f : 23.0f + 41.0f * i);
        auto mesh = std::make_shared<Mesh>(*Square(1.5f));
        const float k = i == 1 ? 6.0f : 1.0f;
        mesh->SetUvs({{0, 0}, {k, 0}, {k, k}, {0, k}});
        r->node()->GetComponent<MeshFilter>()->SetMesh(mesh);
    }
    // UVs that are not one plane: drawn triangle by triangle.
    MeshRenderer* bent = MakeTexturedQuad("bent", {0.7f, -0.4f, -1.6f}, Color::White(), 2.2f);
    auto mesh = std::make_shared<Mesh>(*Square(2.2f));
    mesh->SetUvs({{0, 0}, {1, 0}, {0.8f, 1.3f}, {0, 1}});
    bent->node()->GetComponent<MeshFilter>()->SetMesh(mesh);
    Renderer::SetCaching(false);
    const Image one = FrameOn(1), four = FrameOn(4);
    // The four-wide sampling and blending code draws the same pixels as the eight-wide.
    const bool wide = Texture::WideSampling();
    Texture::SetWideSampling(false);
    const Image narrow = FrameOn(4);
    Texture::SetWideSampling(wide);
    RenderWorkers::SetCount(0);
    Renderer::SetCaching(true);
    ASSERT_EQ(one.width(), 300);
    EXPECT_EQ(0, std::memcmp(one.data(), four.data(), 300u * 400 * 4));
    EXPECT_EQ(0, std::memcmp(one.data(), narrow.data(), 300u * 400 * 4));
}

// Past a few hundred drawables the workers gather them, for both cameras in one pass, and prepare
// those that need nothing shared built. Each frame is drawn on the workers first, right after
// nodes moved (their world matrices are stale), a shared mesh changed (its outline must be built
// again) and a texture was edited: the same pixels as one thread's.
TEST_F(RendererTest, ManyDrawablesAreGatheredOnTheWorkersAsOnOneThread) {
    Screen::SetSize(200, 200);
    MakeCamera({0, 0, -10}, 5)->SetCullingMask(~(1u << 5));
    Camera* bar = MakeCamera({100, 0, -10}, 5);
    bar->SetClearFlags(CameraClearFlags::Nothing);
    bar->SetDepth(1);
    bar->SetCullingMask(1u << 5);
    auto shared = Square(0.25f);
    auto tex = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->EditImage().At(x, y) = Color32(uint8_t(60 * x), uint8_t(50 * y + 20), 90, 255);
    auto textured = std::make_shared<Material>(Shaders::Textured());
    textured->SetMainTexture(tex);
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 700; ++i) {
        const bool onBar = i % 7 == 0;
        const Vec3 at{(onBar ? 100.0f : 0.0f) - 4.6f + static_cast<float>(i % 26) * 0.36f,
                      -4.6f + static_cast<float>(i / 26) * 0.35f, -0.01f * static_cast<float>(i % 5)};
        MeshRenderer* r = MakeQuad("q", at, Color(0.1f + 0.001f * i, 0.4f, 0.9f - 0.001f * i, i % 2 ? 1.0f : 0.7f),
                                   0.3f, onBar ? 5 : 0);
        if (i % 3 == 0) r->node()->GetComponent<MeshFilter>()->SetMesh(shared);
        if (i % 4 == 1) r->SetSharedMaterial(textured);
        r->node()->SetLocalRotation(static_cast<float>(i % 9) * 5.0f);
        quads.push_back(r);
    }
    Renderer::SetCaching(false);
    for (int frame = 0; frame < 3; ++frame) {
        const Image pool = FrameOn(4), one = FrameOn(1);
        ASSERT_EQ(pool.width(), 200);
        EXPECT_EQ(0, std::memcmp(one.data(), pool.data(), 200u * 200 * 4)) << "frame " << frame;
        for (size_t i = 0; i < quads.size(); i += 11) {
            Node* n = quads[i]->node();
            n->SetLocalPosition(n->localPosition() + Vec3{0.13f, -0.07f, 0});
        }
        const float half = 0.2f + 0.04f * static_cast<float>(frame);
        shared->SetPositions({{-half, -half, 0}, {half, -half * 0.5f, 0}, {half, half, 0}, {-half, half, 0}});
        tex->EditImage().At(frame, 2) = Color32(250, 10, uint8_t(40 * frame), 255);
    }
    RenderWorkers::SetCount(0);
    Renderer::SetCaching(true);
}

// Bands are split by what the last frame of the same rows took: frames of another size, or of
// fewer rows, must not read those costs, and every split draws what one thread draws.
TEST_F(RendererTest, BandsSplitByEarlierFramesStillDrawWhatOneThreadDraws) {
    MakeCamera({0, 0, -10}, 5);
    for (int i = 0; i < 6; ++i)
        MakeQuad("q", {-3 + i * 1.1f, -3 + i * 1.2f, -0.1f * i}, Color(0.2f * i, 0.6f, 0.9f, 0.5f), 1.5f);
    Renderer::SetCaching(false);
    for (int h : {400, 300, 400, 500, 500}) {
        Screen::SetSize(300, h);
        const Image one = FrameOn(1);
        FrameOn(4);  // measures its rows
        const Image four = FrameOn(4);
        ASSERT_EQ(four.height(), h);
        EXPECT_EQ(0, std::memcmp(one.data(), four.data(), 300u * h * 4)) << h;
    }
    RenderWorkers::SetCount(0);
    Renderer::SetCaching(true);
}

TEST_F(RendererTest, ScreenShowsTranslucentDrawsOverAClearColourWithoutAlpha) {
    // The default clear colour has alpha 0; the screen is shown opaque, so what is drawn over it
    // must blend with the colour the player sees.
    Camera* cam = MakeCamera();
    cam->SetBackgroundColor(Color(0.2f, 0.4f, 0.6f, 0));
    MakeQuad("veil", {0, 0, 0}, Color(1, 1, 1, 0.5f));
    Renderer::RenderFrame(screen);
    EXPECT_EQ(At(screen, *cam, {4, 4}), Color32(51, 102, 153, 255));
    const Color32 c = At(screen, *cam, {0, 0});
    EXPECT_NEAR(c.r, 153, 1);
    EXPECT_NEAR(c.g, 179, 1);
    EXPECT_NEAR(c.b, 204, 1);
    EXPECT_EQ(c.a, 255);
}

TEST_F(RendererTest, PartialRedrawsUnderAClearingSecondCameraMatchFullFrames) {
    // A second camera that clears its own corner of the screen (a map inset) over a panning
    // picture: its corner is its own on every frame, whatever moved under it.
    Screen::SetSize(160, 120);
    Camera* cam = MakeCamera({0, 0, -10}, 15);  // 4 px per unit
    cam->SetCullingMask(~(1u << 5));
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 6; ++i)
        quads.push_back(MakeQuad("q", {-14.0f + i * 5.5f, 8.0f - i * 3.1f, 0}, Color(0.2f * i, 0.7f, 0.3f, 1), 2.5f));
    Node* in = Node::Create("inset camera");
    in->SetLocalPosition({200, 0, -10});
    Camera* inset = in->AddComponent<Camera>();
    inset->SetOrthographicSize(5);
    inset->SetDepth(1);
    inset->SetCullingMask(1u << 5);
    inset->SetBackgroundColor(Color(0.1f, 0.1f, 0.4f, 1));
    inset->SetRect({0.6f, 0.6f, 0.4f, 0.4f});
    MeshRenderer* marker = MakeQuad("marker", {200, 0, 0}, Color(1, 1, 0, 0.8f), 2, 5);

    Renderer::RenderFrame(screen);
    const std::function<void()> steps[] = {
        [&] { cam->node()->SetLocalPosition({2.5f, 1.5f, -10}); },
        [&] { quads[4]->material()->SetColor(Color::Red()); },
        [&] { marker->node()->SetLocalPosition({201, 1, 0}); },
        [&] {
            cam->node()->SetLocalPosition({-1.0f, 3.0f, -10});
            marker->material()->SetColor(Color(0, 1, 1, 0.5f));
        },
    };
    Image full;
    int step = 0;
    for (const auto& change : steps) {
        change();
        Renderer::RenderFrame(screen);
        const Image kept = screen;
        // The reference draws every camera straight into the frame, with no kept pixels; then
        // the kept pixels are drawn again for the next step.
        Renderer::SetCaching(false);
        Renderer::RenderFrame(full);
        Renderer::SetCaching(true);
        Renderer::RenderFrame(screen);
        EXPECT_EQ(0, std::memcmp(kept.data(), full.data(), 160u * 120 * 4)) << "step " << step;
        ++step;
    }
    EXPECT_GT(Renderer::stats().partialFrames, 0u);
}

TEST_F(RendererTest, PartialRedrawsMatchFullFrames) {
    // A picture camera that clears the screen, translucent and rotated quads over it, and a second
    // camera drawing a bar over everything. After each change the kept result, updated in part,
    // must equal a frame drawn from scratch.
    Screen::SetSize(160, 120);
    Camera* cam = MakeCamera({0, 0, -10}, 15);  // 4 px per unit
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 10; ++i) {
        MeshRenderer* r = MakeQuad("q", {-16.0f + i * 3.3f, -9.0f + (i % 4) * 5.1f, -0.1f * i},
                                   Color(0.1f * i, 0.6f, 1 - 0.08f * i, i % 3 ? 1.0f : 0.5f), 1.7f);
        r->node()->SetLocalRotation(23.0f * i);
        quads.push_back(r);
    }
    Node* un = Node::Create("ui camera");
    un->SetLocalPosition({100, 0, -10});
    Camera* ui = un->AddComponent<Camera>();
    ui->SetOrthographicSize(15);
    ui->SetClearFlags(CameraClearFlags::Nothing);
    ui->SetDepth(1);
    ui->SetCullingMask(1u << 5);
    cam->SetCullingMask(~(1u << 5));
    MeshRenderer* bar = MakeQuad("bar", {100, -12, 0}, Color(1, 1, 1, 0.7f), 3, 5);
    bar->node()->SetLocalScale({6, 1, 1});
    // An icon on the bar: textured pixels redrawn in part must equal the full frame's too.
    MakeTexturedQuad("icon", {98, -12, -0.5f}, Color(1, 1, 1, 0.95f), 1.5f, 5);

    Renderer::RenderFrame(screen);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool partial;
    } steps[] = {
        {"colour", [&] { quads[2]->material()->SetColor(Color(1, 0, 0, 0.4f)); }, true},
        {"move", [&] { quads[5]->node()->SetLocalPosition({1.3f, 2.1f, -0.5f}); }, true},
        {"pan", [&] { cam->node()->SetLocalPosition({1.5f, -0.75f, -10}); }, true},
        {"pan and change", [&] {
             cam->node()->SetLocalPosition({0.25f, 0.5f, -10});
             quads[7]->material()->SetColor(Color::Green());
         }, true},
        {"removed", [&] { quads[3]->node()->SetActive(false); }, true},
        {"added back", [&] { quads[3]->node()->SetActive(true); }, true},
        {"bar colour", [&] { bar->material()->SetColor(Color(0.2f, 0.3f, 1, 0.6f)); }, true},
        {"pan again", [&] { cam->node()->SetLocalPosition({0.75f, 0.25f, -10}); }, true},
        {"pan and bar moves", [&] {
             cam->node()->SetLocalPosition({0.5f, 1.0f, -10});
             bar->node()->SetLocalPosition({101, -11, 0});
         }, true},
        {"picture changes under the bar", [&] { quads[1]->node()->SetLocalPosition({-12, -11, -0.1f}); }, true},
        {"part-pixel pan", [&] { cam->node()->SetLocalPosition({0.3f, 0.5f, -10}); }, false},
        {"zoom", [&] { cam->SetOrthographicSize(12); }, false},
    };
    Image full;
    for (const Step& s : steps) {
        s.change();
        const uint64_t partial = Renderer::stats().partialFrames;
        Renderer::RenderFrame(screen);
        EXPECT_EQ(Renderer::stats().partialFrames > partial, s.partial) << s.what;
        const Image kept = screen;
        // The reference draws every camera straight into the frame, with no kept pixels; then
        // the kept pixels are drawn again for the next step.
        Renderer::SetCaching(false);
        Renderer::RenderFrame(full);
        Renderer::SetCaching(true);
        Renderer::RenderFrame(screen);
        ASSERT_EQ(kept.width(), full.width());
        int differ = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) differ += !(kept.At(x, y) == full.At(x, y));
        EXPECT_EQ(differ, 0) << s.what;
    }
}
