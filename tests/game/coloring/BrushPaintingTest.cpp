// Brush strokes in the running colouring scene: finger drags on the picture through the window's
// input, the rendered screen, the stroke files and the model's taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ColoringSceneFixture.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"
#include "game/coloring/PaintController.h"
#include "game/coloring/PaintManager.h"
#include "game/utils/Pathes.h"

namespace coloring_tests {

namespace {

const Color32 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

class BrushPaintingTest : public ColoringSceneTest {
protected:
    Vec2 ToScreen(Vec2 world) {
        engine::Vec3 p = scene().mainCamera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    // The swatch of the Art page, then the tool, then a brush size (a share of the texture's side).
    void Brush(int swatch, float size, ToolType tool = ToolType::Brush) {
        Pick(swatch);
        if (tool == ToolType::Erase)
            palette().OnEraseToolClick();
        else
            palette().OnBrushToolClick();
        Run(0.5);
        PaintController::Instance()->brush.Size(size);
    }
    // A drag through the points (world units), one frame a step of about 0.1 units, then release.
    void Drag(const std::vector<Vec2>& points) {
        engine::Input::FingerDown(0, ToScreen(points.front()));
        headless().RunFrames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            Vec2 a = points[i - 1], b = points[i];
            const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.1f));
            for (int k = 1; k <= steps; ++k) {
                engine::Input::FingerMove(0, ToScreen(a + (b - a) * (static_cast<float>(k) / steps)));
                headless().RunFrames(1);
            }
        }
        engine::Input::FingerUp(0, ToScreen(points.back()));
        headless().RunFrames(4);
    }
    PaintManager& painter(int layer) { return *meshes().Painter(layer); }
    size_t taps() { return mode().Data->PreservationData->taps.size(); }
    std::string StrokeFile(int layer, const std::string& name) {
        return *game::utils::Pathes::GetPathToPaintTexture("1_color", layer, name);
    }
    // A world point's pixel in a layer's whole paint texture of side s (the paintable UVs, rows from the top).
    std::pair<int, int> Texel(int layer, Vec2 w, int s) {
        const FrontMeshStruct& m = meshes().FrontPaintableMeshes[layer];
        const float u = m.LowerLeftUvs.x + (w.x - m.Bounds.x) / 10, v = m.LowerLeftUvs.y + (w.y - m.Bounds.y) / 10;
        return {static_cast<int>(u * s), static_cast<int>((1 - v) * s)};
    }
    int PngCount(int layer) {
        std::filesystem::path dir = std::filesystem::path(StrokeFile(layer, "x")).parent_path();
        if (!std::filesystem::exists(dir)) return 0;
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir)) n += e.path().extension() == ".png";
        return n;
    }
};

// Layer 0 spans x -4..-0.5, y 0.5..4 in world units; layer 1 x 0.5..4 at the same heights.

TEST_F(BrushPaintingTest, ATouchShorterThanThreeFramesLeavesNoStrokeAndNoTap) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Brush(0, 0.05f);
    const size_t before = taps();
    for (int frames : {1, 2}) {
        engine::Input::FingerDown(0, ToScreen({-2, 2}));
        headless().RunFrames(frames);
        engine::Input::FingerUp(0, ToScreen({-2, 2}));
        headless().RunFrames(4);
        EXPECT_EQ(taps(), before) << frames;
        EXPECT_FALSE(painter(0).curTexture) << frames;
        EXPECT_EQ(PixelAt({-2, 2}), kWhite) << frames;
    }
    EXPECT_EQ(PngCount(0), 0);
    // Three frames make a stroke.
    engine::Input::FingerDown(0, ToScreen({-2, 2}));
    headless().RunFrames(3);
    engine::Input::FingerUp(0, ToScreen({-2, 2}));
    headless().RunFrames(4);
    EXPECT_EQ(taps(), before + 1);
    EXPECT_EQ(PixelAt({-2, 2}), kRed);
    EXPECT_EQ(PngCount(0), 1);
}

TEST_F(BrushPaintingTest, AStrokeChangesOnlyPixelsInsideItsLayer) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    // A brush one world unit wide, run to the layer's right edge and on into its neighbour.
    Brush(0, 0.1f);
    Drag({{-2.5f, 1.5f}, {-0.7f, 1.5f}, {1.5f, 1.5f}});
    EXPECT_EQ(PixelAt({-1.5f, 1.5f}), kRed);   // inside, on the line
    EXPECT_EQ(PixelAt({-0.6f, 1.5f}), kRed);   // inside, at the edge
    EXPECT_EQ(PixelAt({-1.5f, 2.2f}), kWhite); // inside, past the brush
    EXPECT_EQ(PixelAt({-0.3f, 1.5f}), Hex(kPlate));  // the line art between the layers
    EXPECT_EQ(PixelAt({0.7f, 1.5f}), kWhite);  // the neighbour is not painted by a stroke of this layer
    EXPECT_EQ(PixelAt({1.5f, 1.5f}), kWhite);
    EXPECT_FALSE(painter(1).curTexture);
    ASSERT_EQ(taps(), 1u);
    const auto& tap = mode().Data->PreservationData->taps.back();
    EXPECT_TRUE(tap.isPaint);
    EXPECT_EQ(tap.layerId, 0);
    EXPECT_TRUE(std::filesystem::exists(StrokeFile(0, tap.textureName)));
}

TEST_F(BrushPaintingTest, AStrokeThatLeavesItsLayerAndComesBackIsBrokenAtTheGap) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Brush(1, 0.02f);
    // Out to the gap at the top, down the gap, and back in lower: no line joins the two exits.
    Drag({{-2, 3}, {0, 3}, {0, 1.5f}, {-2, 1.5f}});
    EXPECT_EQ(PixelAt({-1, 3}), kBlue);
    EXPECT_EQ(PixelAt({-1, 1.5f}), kBlue);
    EXPECT_EQ(PixelAt({-0.7f, 2.25f}), kWhite);
    // Nor in the texture, where the region does not clip it.
    auto full = painter(0).FullTexture();
    auto texel = [&](Vec2 w) {
        auto [x, y] = Texel(0, w, full->width());
        return full->image().At(x, y);
    };
    EXPECT_EQ(texel({-1, 3}), kBlue);
    EXPECT_EQ(texel({-0.6f, 2.25f}).a, 0);
}

TEST_F(BrushPaintingTest, EraseIsAWhiteStrokeLikeAnyOther) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Fill(Centre(FourSquares()[0]), 0);
    headless().RunFrames(60);
    ASSERT_EQ(PixelAt({-2, 2}), kRed);
    const size_t before = taps();
    Brush(0, 0.04f, ToolType::Erase);
    Drag({{-3, 2}, {-1, 2}});
    EXPECT_EQ(PixelAt({-2, 2}), kWhite);
    EXPECT_EQ(PixelAt({-2, 3}), kRed);
    ASSERT_EQ(taps(), before + 1);
    const auto& tap = mode().Data->PreservationData->taps.back();
    EXPECT_TRUE(tap.isPaint);
    EXPECT_TRUE(std::filesystem::exists(StrokeFile(0, tap.textureName)));
}

TEST_F(BrushPaintingTest, TwoStrokesInTheSameMillisecondShareAFileAndTheSecondWins) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    auto pinned = std::make_shared<engine::FakeClock>(1767225600);
    pinned->SetMillisecond(5);
    engine::Clock::Set(pinned);
    Brush(0, 0.03f);
    Drag({{-3, 3}, {-1, 3}});
    Brush(1, 0.03f);
    Drag({{-3, 1.5f}, {-1, 1.5f}});
    engine::Clock::Set(std::shared_ptr<engine::Clock>(&headless().clock(), [](engine::Clock*) {}));
    const auto& t = mode().Data->PreservationData->taps;
    ASSERT_EQ(t.size(), 2u);
    // Seconds, then the millisecond unpadded.
    EXPECT_EQ(t[0].textureName, "17672256005");
    EXPECT_EQ(t[1].textureName, t[0].textureName);
    EXPECT_EQ(PngCount(0), 1);
    auto bytes = engine::Files::ReadBytes(StrokeFile(0, t[1].textureName));
    ASSERT_TRUE(bytes);
    engine::PngImage png = engine::Png::Decode(*bytes);
    ASSERT_TRUE(png.Ok());
    engine::Image file;
    ASSERT_TRUE(file.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size()));
    auto texel = [&](Vec2 w) {
        auto [x, y] = Texel(0, w, file.width());
        return file.At(x, y);
    };
    EXPECT_EQ(texel({-2, 1.5f}), kBlue);
    EXPECT_EQ(texel({-2, 3}), kRed);  // the first stroke stays under the second
}

TEST_F(BrushPaintingTest, UndoOfAStrokePutsBackTheTextureBeforeIt) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Brush(0, 0.03f);
    Drag({{-3, 3}, {-1, 3}});
    headless().RunFrames(60);  // the next stroke in another second: its own file
    Brush(1, 0.03f);
    Drag({{-3, 1.5f}, {-1, 1.5f}});
    ASSERT_EQ(PixelAt({-2, 1.5f}), kBlue);
    mode().DoUndo();
    ASSERT_TRUE(headless().RunUntil([&] { return PixelAt({-2, 1.5f}) == kWhite; }, 2));
    EXPECT_EQ(PixelAt({-2, 3}), kRed);
    mode().DoUndo();
    headless().RunFrames(2);
    EXPECT_EQ(PixelAt({-2, 3}), kWhite);
    EXPECT_FALSE(painter(0).curTexture);
}

TEST_F(BrushPaintingTest, StrokesComeBackWhenThePictureIsOpenedAgain) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    Brush(1, 0.04f);
    Drag({{1, 2}, {3, 2}});
    ASSERT_EQ(PixelAt({2, 2}), kBlue);
    scene().SaveCurrentData();
    ASSERT_TRUE(Reopen());
    headless().RunFrames(2);
    EXPECT_EQ(PixelAt({2, 2}), kBlue);
    EXPECT_EQ(PixelAt({2, 3}), kWhite);
    // Only the region's box is held in memory, not the whole texture.
    const size_t whole = static_cast<size_t>(painter(1).textureSize) * painter(1).textureSize * 4;
    EXPECT_LT(painter(1).MemoryBytes(), whole / 4);
}

TEST(PaintControllerTest, TheTwoColourSwingReachesTheSecondColourAfterTwoSecondsAndReturnsAfterFour) {
    struct Case {
        int frames;
        float w;  // share of the second colour
    };
    const Case cases[] = {{0, 0}, {60, 0.5f}, {120, 1}, {180, 0.5f}, {240, 0}, {360, 1}};
    const Color32 a(0, 255, 0, 255), b(0, 0, 255, 255);
    for (const Case& c : cases) {
        PaintController pc;
        pc.SetColor(GradientColor(a, b));
        for (int i = 0; i < c.frames; ++i) pc.Swing(1.0f / 60);
        const engine::Color want = engine::Color::Lerp(a.ToColor(), b.ToColor(), c.w);
        EXPECT_NEAR(pc.brush.color.g, want.g, 0.02f) << c.frames;
        EXPECT_NEAR(pc.brush.color.b, want.b, 0.02f) << c.frames;
    }
    // One colour stays put.
    PaintController pc;
    pc.SetColor(GradientColor(a));
    for (int i = 0; i < 100; ++i) pc.Swing(1.0f / 60);
    EXPECT_EQ(Color32(pc.brush.color), a);
}

TEST(PaintControllerTest, BrushSizeNeverFallsBelowItsMinimum) {
    PaintController pc;
    pc.brush.minSize = 0.01f;
    for (float v : {0.005f, -1.0f, 0.0f, NAN}) {
        pc.brush.Size(v);
        EXPECT_EQ(pc.brush.Size(), 0.01f) << v;
    }
    pc.brush.Size(0.11f);
    EXPECT_EQ(pc.brush.Size(), 0.11f);
}

}  // namespace

}  // namespace coloring_tests
