// The splashes a fill throws (colour, scale, the pool growing past its first copies and taking
// them back) and the surround's back plate, cleared with or without anything to clear.
#include "ColoringSceneFixture.h"
#include "engine/core/Node.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/coloring/ColoringSurroundManager.h"
#include "game/coloring/SplashesPool.h"

using namespace coloring_tests;

namespace {

class SplashesTest : public ColoringSceneTest {
protected:
    void SetUp() override {
        ColoringSceneTest::SetUp();
        // Merged after the base SetUp and before a test opens its picture. The burst of 10 is the
        // live particle count the first test expects.
        engine::Config::Merge(engine::OrderedJson::parse(R"({"ColoringSceneConfig": {"splash": {"burstCount": 10}}})"));
    }
    SplashesPool& pool() { return *scene().splashes.get(); }
    // Collects the pool's particle systems, busy or idle, from the children of its node. The child
    // named exactly "Splash" is skipped; copies carry a number, as in "Splash (13)".
    std::vector<engine::ParticleSystem*> Copies() {
        std::vector<engine::ParticleSystem*> out;
        engine::Node* root = pool().node();
        for (size_t i = 0; i < root->childCount(); ++i)
            if (root->child(i)->name() != "Splash")
                out.push_back(root->child(i)->GetComponent<engine::ParticleSystem>());
        return out;
    }
};

TEST_F(SplashesTest, AFillThrowsASplashOfItsColourInFrontOfThePictureScaledByTheZoom) {
    auto squares = FourSquares();
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Run(0.1);
    // poolSize counts the idle copies only: it falls as fills take them and rises as they come
    // back.
    EXPECT_EQ(pool().poolSize(), 12);
    // Tap near region 0's right edge: the splash flies out over the plate beside it.
    const Vec2 tap{-0.6f, 2.25f};
    Fill(tap, 0);
    engine::ParticleSystem* live = nullptr;
    // With a single fill, one copy at most should be active, so keeping the last match is enough.
    for (auto* c : Copies())
        if (c->node()->activeSelf()) live = c;
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->liveCount(), 10);
    EXPECT_EQ(Color32(live->startColor), Hex("#FF0000"));
    EXPECT_NEAR(live->node()->localPosition().x, tap.x, 1e-4);
    EXPECT_NEAR(live->node()->localPosition().y, tap.y, 1e-4);
    // Fully zoomed out: (1 x 0.75 + 0.25) x 0.2.
    EXPECT_NEAR(live->node()->localScale().x, 0.2f, 1e-3);

    // Red over the plate between the regions, while the splash lives and not after.
    auto redOnPlate = [&] {
        // Samples a grid to the right of the tap, every 0.05 units. A pixel counts when red is
        // above 80 and the other two channels are below 60, so a half-faded splash still counts
        // while grey or white, with equal channels, cannot.
        int red = 0;
        for (float x = -0.45f; x <= 0.45f; x += 0.05f)
            for (float y = 1.25f; y <= 3.25f; y += 0.05f) {
                Color32 c = PixelAt({x, y});
                red += c.r > 80 && c.g < 60 && c.b < 60;
            }
        return red;
    };
    Run(0.3);
    EXPECT_GT(redOnPlate(), 0);
    // Together with the 0.3 s before, this passes the two seconds after which a copy is handed
    // back.
    Run(2.0);
    EXPECT_EQ(redOnPlate(), 0);
    EXPECT_EQ(pool().poolSize(), 12) << "handed back after two seconds";
    for (auto* c : Copies()) EXPECT_FALSE(c->node()->activeSelf());
}

TEST_F(SplashesTest, ThirteenFillsWithinTwoSecondsGrowThePoolByOne) {
    std::vector<Square> squares;
    // Five squares to a row, 190 apart and 150 wide, which leaves gaps of 40. The last one, i =
    // 12, lands in column 2 of row 2, at 390, 390.
    for (int i = 0; i < 13; ++i) squares.push_back({10.0f + (i % 5) * 190, 10.0f + (i / 5) * 190, 150});
    ASSERT_TRUE(Open(SquaresSvg(squares)));
    Run(0.1);
    Pick(1);
    // Thirteen fills 0.05 s apart take 0.65 s, so no copy has come back when the last fill asks
    // for one. The first twelve empty the pool and the thirteenth makes a new copy.
    for (const Square& q : squares) {
        scene().OnTap(Centre(q), scene().tapPickOffset);
        Run(0.05);
    }
    EXPECT_EQ(pool().createdCount(), 13);
    EXPECT_EQ(pool().poolSize(), 0);
    bool named13 = false;
    for (auto* c : Copies()) named13 = named13 || c->node()->name() == "Splash (13)";
    EXPECT_TRUE(named13);
    Run(2.1);
    // The extra copy is kept: the pool settles at 13 and does not shrink back to 12.
    EXPECT_EQ(pool().poolSize(), 13);
    // A fill now reuses a copy instead of making one.
    scene().OnTap(Centre(squares[0]), 0.11f);
    EXPECT_EQ(pool().createdCount(), 13);
}

TEST(ColoringSurroundTest, ClearingWithNothingLoadedTouchesNothingAndInitSizesThePlate) {
    testsupport::HeadlessGame game;
    auto* bare = engine::Node::Create("Bare")->AddComponent<ColoringSurroundManager>();
    // The flag is raised by hand with no plate or image behind it, and must be down once clearing
    // and Init with a null last argument have run.
    bare->HasBackImage = true;
    bare->ClearSurrounds();
    bare->Init(4, 3, nullptr);
    EXPECT_FALSE(bare->HasBackImage);
    // Nothing is checked after this call; the test only needs it to return with no back plate set.
    bare->SetActiveRasterBackTexture(true);

    auto* surround = engine::Node::Create("Surround")->AddComponent<ColoringSurroundManager>();
    engine::Node* plate = engine::Node::Create("Plate");
    auto* renderer = plate->AddComponent<engine::MeshRenderer>();
    // Switched off first, so that the active flag below shows Init's work. The plate and its
    // colour are assigned before Init, which applies them.
    plate->SetActive(false);
    surround->backBlack = plate;
    surround->BackColor = Color32(10, 20, 30, 255);
    surround->Init(6, 8, nullptr);
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_EQ(plate->localScale().x, 6);
    EXPECT_EQ(plate->localScale().y, 8);
    EXPECT_EQ(Color32(renderer->material()->GetColor("_Color")), Color32(10, 20, 30, 255));
    surround->ClearSurrounds();
    // Clearing flattens the plate to zero size; its active flag is not checked here.
    EXPECT_EQ(plate->localScale().x, 0);
    EXPECT_EQ(plate->localScale().y, 0);
}

}  // namespace
