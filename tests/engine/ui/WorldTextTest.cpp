/*
 * Renders world-space text through real cameras and judges it by the pixels that come out. The
 * fixture draws black text on white into a 200x200 texture, and Render reduces that image to the
 * bounds and count of its non-white pixels. The tests compare these with positions worked out from
 * the camera's zoom, and compare lastPixelSize between zooms. The last test goes through the
 * renderer's screen path instead, with two cameras sharing one label.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WorldText.h"

namespace {

using namespace engine;

// The bounds start inverted, so the first pixel found sets all four. x1 and y1 are inclusive: a
// single pixel at x = 7 gives width 7 - 7 + 1 = 1, and the count check keeps an empty image at 0.
struct Ink {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN, count = 0;
    int halo = 0;  // pixels in the halo's blue
    int width() const { return count ? x1 - x0 + 1 : 0; }
    int height() const { return count ? y1 - y0 + 1 : 0; }
};

class WorldTextTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;
    void SetUp() override {
        Node* camNode = Node::Create("Camera");
        camNode->SetLocalPosition({0, 0, -10});
        camera = camNode->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::White());
        target = std::make_shared<RenderTexture>(kSize, kSize);
        camera->SetTargetTexture(target);
        text = Node::Create("Label")->AddComponent<ui::WorldText>();
        text->color = Color32(0, 0, 0, 255);
    }
    Ink Render() {
        camera->Render();
        Ink k;
        const Image& img = target->Target();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!(img.At(x, y) == Color32(255, 255, 255, 255))) {
                    k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y);
                    k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
                    ++k.count;
                    const Color32 p = img.At(x, y);
                    // Strong blue with little red and green: black glyph pixels fail on blue, and
                    // pale edge pixels fail on red and green.
                    if (p.b > 200 && p.r < 100 && p.g < 100) ++k.halo;
                }
        return k;
    }
    App app;
    Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> target;
    ui::WorldText* text = nullptr;
};

TEST_F(WorldTextTest, InkStaysCentredInItsBoxAtAnyZoomAndScale) {
    struct Case {
        const char* what;
        std::string text;
        Vec2 position, box;
        float nodeScale, ortho;
        float outline = 0;
    };
    const Case cases[] = {
        {"one digit", "7", {1, 0.5f}, {1, 1}, 1, 5},
        {"zoomed in", "7", {1, 0.5f}, {1, 1}, 1, 2.5f},
        {"wider than its box shrinks", "1234", {-1, -1}, {1, 1}, 1, 5},
        {"node scale", "12", {0, 0}, {0.5f, 0.5f}, 3, 5},
        {"flat box", "12", {0, 1}, {2, 0.5f}, 1, 5},
        {"with a halo", "88", {0.5f, 0}, {1, 1}, 1, 2.5f, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text->text = c.text;
        text->boxSize = c.box;
        text->node()->SetLocalPosition({c.position.x, c.position.y, 0});
        text->node()->SetLocalScale({c.nodeScale, c.nodeScale, 1});
        text->outlineShare = c.outline;
        text->outlineColor = Color32(0, 0, 255, 255);
        camera->SetOrthographicSize(c.ortho);
        const Ink ink = Render();
        ASSERT_GT(ink.count, 10);
        EXPECT_EQ(ink.halo > 20, c.outline > 0);
        // The orthographic size is half the view's height, so size 5 gives 200 / 10 = 20 pixels
        // per unit. The first case, at (1, 0.5), is then centred on pixel (120, 90), y being
        // subtracted because image rows run downwards, and its box reaches 10 pixels to each side.
        const float ppu = kSize / (2 * c.ortho);
        const float cx = kSize / 2.0f + c.position.x * ppu, cy = kSize / 2.0f - c.position.y * ppu;
        const float halfW = c.box.x * c.nodeScale * ppu / 2, halfH = c.box.y * c.nodeScale * ppu / 2;
        // Rounding outwards admits pixels the box covers in part; + 1 turns the inclusive last
        // pixel into its far edge.
        EXPECT_GE(ink.x0, std::floor(cx - halfW));
        EXPECT_LE(ink.x1 + 1, std::ceil(cx + halfW));
        EXPECT_GE(ink.y0, std::floor(cy - halfH));
        EXPECT_LE(ink.y1 + 1, std::ceil(cy + halfH));
        EXPECT_NEAR((ink.x0 + ink.x1 + 1) / 2.0f, cx, 1.5f);
        EXPECT_NEAR((ink.y0 + ink.y1 + 1) / 2.0f, cy, 1.5f);
    }
}

TEST_F(WorldTextTest, FollowsTheCameraZoomAndLeavesOutUnreadableSizes) {
    text->text = "8";
    text->boxSize = {1, 1};
    camera->SetOrthographicSize(5);
    const Ink far = Render();
    const int farSize = text->lastPixelSize();
    camera->SetOrthographicSize(2.5f);
    const Ink near = Render();
    EXPECT_EQ(text->lastPixelSize(), farSize * 2);
    EXPECT_NEAR(float(near.height()) / float(far.height()), 2.0f, 0.35f);  // hinting rounds each size

    // Zoomed far out the box is a pixel or two: nothing is drawn.
    camera->SetOrthographicSize(100);
    EXPECT_EQ(Render().count, 0);
    EXPECT_EQ(text->lastPixelSize(), 0);

    // A colour change reaches the next frame, though the renderer keeps unchanged passes.
    camera->SetOrthographicSize(5);
    // The camera draws into its own texture, which is what the check reads, so the size of this
    // image does not matter. The first frame gives the renderer a pass to keep; the second must
    // notice the new colour.
    Image screen(8, 8);
    Renderer::RenderFrame(screen);
    text->color = Color32(255, 0, 0, 255);
    Renderer::RenderFrame(screen);
    bool red = false;
    const Image& img = target->Target();
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x) red = img.At(x, y) == Color32(255, 0, 0, 255);
    EXPECT_TRUE(red);
}


TEST(WorldTextScreenTest, TwoScreenCamerasOfOneLayerEachDrawTheTextAtTheirOwnZoom) {
    // Both cameras see the label's layer, so its glyphs are rendered for one pass and drawn, then
    // for the next: each half of the screen must show what its camera alone shows.
    App app;
    Screen::SetSize(200, 100);
    auto makeCamera = [](const char* name, Vec3 at, float ortho, Rect rect, float depth) {
        Node* n = Node::Create(name);
        n->SetLocalPosition(at);
        Camera* c = n->AddComponent<Camera>();
        c->SetOrthographicSize(ortho);
        c->SetRect(rect);
        c->SetDepth(depth);
        c->SetBackgroundColor(Color::White());
        return c;
    };
    // At 10 pixels per unit the label lies 50 pixels left of the middle, at x = 50. The second
    // camera fills the right half at 20 pixels per unit and looks straight at the label, so it
    // appears there at x = 150. Its greater depth puts it over the first camera's picture.
    Camera* wide = makeCamera("wide", {0, 0, -10}, 5, {0, 0, 1, 1}, 0);
    Camera* close = makeCamera("close", {-5, 0, -10}, 2.5f, {0.5f, 0, 0.5f, 1}, 1);
    ui::WorldText* text = Node::Create("Label")->AddComponent<ui::WorldText>();
    text->node()->SetLocalPosition({-5, 0, 0});
    text->boxSize = {2, 2};
    text->text = "7";
    Renderer::SetCaching(false);
    Image both, wideOnly, closeOnly;
    Renderer::RenderFrame(both);
    close->SetEnabled(false);
    Renderer::RenderFrame(wideOnly);
    const int widePixels = text->lastPixelSize();
    close->SetEnabled(true);
    wide->SetEnabled(false);
    Renderer::RenderFrame(closeOnly);
    const int closePixels = text->lastPixelSize();
    // Caching and screen size are shared state, put back before the first ASSERT because a failing
    // ASSERT leaves the test at once.
    Renderer::SetCaching(true);
    Screen::SetSize(720, 1280);

    EXPECT_EQ(closePixels, 2 * widePixels);
    // Guards the check above, which would also hold if both sizes were 0.
    ASSERT_GT(widePixels, 0);
    auto ink = [](const Image& img, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x) n += !(img.At(x, y) == Color32(255, 255, 255, 255));
        return n;
    };
    EXPECT_GT(ink(both, 0, 100), 0);
    EXPECT_GT(ink(both, 100, 200), ink(both, 0, 100));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // Left of x = 100 only the wide camera draws; from there on the close one covers it.
            const Image& alone = x < 100 ? wideOnly : closeOnly;
            ASSERT_EQ(both.At(x, y), alone.At(x, y)) << x << "," << y;
        }
}

}  // namespace
