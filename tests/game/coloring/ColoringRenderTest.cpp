// Golden pixels of the colouring scene's headless render.
#include <cmath>

#include "ColoringSceneFixture.h"
#include "Shots.h"

using namespace coloring_tests;

namespace {

const Color32 kWhite(255, 255, 255, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);

// Between the first two squares: only the plate shows there.
const Vec2 kGap{0.0f, 2.25f};

bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST_F(ColoringSceneTest, ATappedRegionShowsItsColourAndTheGapsStayDark) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Run(0.1);
    EXPECT_EQ(PixelAt(Centre(squares[0])), kWhite);
    EXPECT_EQ(PixelAt(kGap), Hex(kPlate));

    Fill(Centre(squares[0]), 0);
    Run(0.5);
    EXPECT_EQ(PixelAt(Centre(squares[0])), kRed);
    // Its corners too: the dissolve covers the whole region, and nothing else.
    Vec2 c = Centre(squares[0]);
    EXPECT_EQ(PixelAt({c.x - 1.7f, c.y + 1.7f}), kRed);
    EXPECT_EQ(PixelAt({c.x + 1.7f, c.y - 1.7f}), kRed);
    EXPECT_EQ(PixelAt(Centre(squares[1])), kWhite);
    EXPECT_EQ(PixelAt(kGap), Hex(kPlate));
}

TEST_F(ColoringSceneTest, ADissolveAtZeroShowsTheWhiteBase) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Fill(Centre(squares[1]), 0);
    Run(0.5);
    ASSERT_EQ(PixelAt(Centre(squares[1])), kRed);
    meshes().FrontMeshes[1].Material->SetFloat("_DissolveAmount", 0.0f);
    Run(0.05);
    EXPECT_EQ(PixelAt(Centre(squares[1])), kWhite);
}

TEST_F(ColoringSceneTest, AGradientRunsFromTheTapToTheFarEdge) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    // Tapped near the lower-left corner: green there, blue at the upper-right corner.
    Vec2 c = Centre(squares[3]);
    Vec2 tap{c.x - 1.6f, c.y - 1.6f};
    Fill(tap, 2);
    Run(0.5);
    Color32 atTap = PixelAt(tap), far = PixelAt({c.x + 1.7f, c.y + 1.7f});
    EXPECT_GE(atTap.g, 240);
    EXPECT_LE(atTap.b, 20);
    EXPECT_LE(far.g, 20);
    EXPECT_GE(far.b, 240);
}

TEST_F(ColoringSceneTest, UndoBringsBackThePreviousColourThenWhite) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Vec2 c = Centre(squares[0]);
    Fill(c, 0);
    Run(0.5);
    Fill(c, 1);
    Run(0.5);
    ASSERT_EQ(PixelAt(c), kBlue);
    mode().DoUndo();
    Run(0.5);
    EXPECT_EQ(PixelAt(c), kRed);
    EXPECT_EQ(PixelAt({c.x + 1.7f, c.y + 1.7f}), kRed);
    mode().DoUndo();
    Run(0.5);
    EXPECT_EQ(PixelAt(c), kWhite);
    EXPECT_FALSE(mode().Data->PreservationData->UndoReady());
}

TEST_F(ColoringSceneTest, APatternTilesEvenlyAcrossRegionsOfDifferentSizes) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    const int checker = 3;
    Fill(Centre(squares[0]), checker);
    Fill(Centre(squares[2]), checker);
    Run(0.5);
    // One pattern period is the picture's side (10) over the tiling (20): cells of 0.25. The pattern
    // starts at each square's lower-left corner, so the same offset gives the same cell in both.
    const float cell = 0.25f;
    auto lowerLeft = [](const Square& q) { return Vec2{(q.x - 500) / 100.0f, (500 - q.y - q.size) / 100.0f}; };
    Vec2 big = lowerLeft(squares[0]), small = lowerLeft(squares[2]);
    int compared = 0, light = 0;
    const bool firstLight = PixelAt(big + Vec2{cell * 0.5f, cell * 0.5f}).r > 128;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) {
            Vec2 d{(i + 0.5f) * cell, (j + 0.5f) * cell};
            Color32 a = PixelAt(big + d), b = PixelAt(small + d);
            EXPECT_TRUE(Near(a, b, 8)) << i << "," << j;
            // A checker: neighbouring cells differ.
            bool isLight = a.r > 128;
            EXPECT_EQ(isLight, ((i + j) % 2 == 0) == firstLight) << i << "," << j;
            light += isLight;
            ++compared;
        }
    EXPECT_EQ(light, compared / 2);
    testsupport::SaveShot(*engine::Renderer::screen(), "coloring_pattern.png");
}
