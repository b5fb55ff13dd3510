// The finish screen's next pictures on the headless colouring scene: the pull-up panel's snap
// rules and bounds, its hint shake on the game clock, the tablet grid, the bottom panel's removal
// and hiding of the items, the layout following the banner, and a thumbnail's loading look.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ColoringSceneFixture.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/FinishScreenBottomPanel.h"
#include "game/coloring/FinishScreenItemManager.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/NextPicturesPanel.h"
#include "game/utils/Pathes.h"

namespace coloring_tests {
namespace {

using engine::Node;

class NextPicturesPanelTest : public ColoringSceneTest {
protected:
    // Nothing here reads pixels.
    void SetUp() override {
        render_ = false;
        ColoringSceneTest::SetUp();
    }

    FinishScreenManager& finish() { return *scene().finishScreenManager.get(); }
    NextPicturesPanel& panel() { return *finish().nextPicsPanel.get(); }
    FinishScreenBottomPanel& bottom() { return *finish().freeModePanel.get(); }
    engine::ui::RectTransform& holder() { return *panel().holder.get(); }

    // Opens the test picture on a screen of that size, finishes it and waits until the bottom panel is up.
    void ShowFinish(int width = 720, int height = 1280) {
        engine::Screen::SetSize(width, height);
        ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
        // The listener lives as long as the screen: it counts into the fixture.
        finish().onFinishScreenShowed.Add([this] { ++showed_; });
        ShowAgain();
        ASSERT_TRUE(panel().wasInitialized);
    }

    // Done pressed: waits until the bottom panel is up once more.
    void ShowAgain() {
        const int before = showed_;
        finish().coloringControls->GetComponent<engine::ui::Button>()->Click();
        ASSERT_TRUE(headless().RunUntil([&] { return showed_ > before; }, 20));
    }
    int showed_ = 0;

    // A drag of dy screen pixels (up positive) in one move, then the snap's tween.
    void Drag(float dy, float* duringY = nullptr) {
        engine::ui::PointerEventData e;
        e.position = {300, 200};
        e.pressPosition = e.position;
        panel().OnBeginDrag(e);
        e.delta = {0, dy};
        e.position.y += dy;
        panel().OnDrag(e);
        if (duringY) *duringY = panel().UiPosition().y;
        panel().OnEndDrag(e);
        Run(0.7);
    }
};

TEST_F(NextPicturesPanelTest, ADragSnapsOpenOrShutPastTheThresholdAndStaysInItsBounds) {
    ShowFinish();
    const float threshold = 1280 * 0.1f;
    ASSERT_FLOAT_EQ(panel().dragThreshold, threshold);
    const float shut = panel().initPos().y, open = panel().targetPosY;
    ASSERT_GT(open, shut + 300);
    struct Case {
        bool startOpen;
        float dy;
        bool endOpen;
    } cases[] = {
        {false, threshold + 72, true},   {false, threshold - 28, false}, {false, threshold, false},
        {false, -(threshold + 72), false}, {true, -(threshold + 72), false}, {true, -(threshold - 28), true},
        {true, -threshold, true},        {true, threshold + 400, true},   {false, 4000, true},
        {true, -4000, false},
    };
    for (const Case& c : cases) {
        if (c.startOpen)
            panel().ShowPanel();
        else
            panel().HidePanel();
        Run(0.7);
        ASSERT_EQ(panel().wasPanelShown, c.startOpen);
        float during = 0;
        Drag(c.dy, &during);
        // While dragged it never leaves the span between its shut and open places.
        EXPECT_GE(during, shut - 0.5f) << c.startOpen << " " << c.dy;
        EXPECT_LE(during, open + 0.5f) << c.startOpen << " " << c.dy;
        EXPECT_EQ(panel().wasPanelShown, c.endOpen) << c.startOpen << " " << c.dy;
        EXPECT_NEAR(panel().UiPosition().y, c.endOpen ? open : shut, 0.5f) << c.startOpen << " " << c.dy;
        EXPECT_FLOAT_EQ(panel().arrow->color().a, c.endOpen ? 0.0f : 1.0f);
    }
    // Leaving the screen puts it back shut at once.
    panel().ShowPanel();
    Run(0.7);
    finish().HideFinishCanvas();
    EXPECT_FALSE(panel().wasPanelShown);
    EXPECT_NEAR(panel().node()->localPosition().y, panel().initLocalPos().y, 0.01f);
}

// Before the bottom panel has arrived the panel has no open place: nothing moves it.
TEST_F(NextPicturesPanelTest, BeforeTheScreenHasArrivedThePanelStaysPut) {
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    const engine::Vec3 before = panel().node()->localPosition();
    panel().ShowPanel();
    panel().HidePanel();
    panel().HidePanelImmediately();
    Drag(400);
    EXPECT_FALSE(panel().wasPanelShown);
    EXPECT_EQ(panel().node()->localPosition(), before);
}

TEST_F(NextPicturesPanelTest, WhileShutTheContentShakesEveryFiveSecondsAndNotWhileOpen) {
    ShowFinish();
    const float rest = holder().anchoredPosition().y;
    // A fresh hint loop: nothing for five seconds, then two bumps of 20 within 0.6 s.
    panel().StopShake();
    panel().DoShake();
    const int before = panel().shakeCount();
    Run(4.9);
    EXPECT_EQ(panel().shakeCount(), before);
    EXPECT_FLOAT_EQ(holder().anchoredPosition().y, rest);
    float peak = rest;
    for (int frame = 0; frame < 30; ++frame) {
        Run(1.0 / 60);
        peak = std::max(peak, holder().anchoredPosition().y);
    }
    EXPECT_EQ(panel().shakeCount(), before + 1);
    EXPECT_NEAR(peak, rest + NextPicturesPanel::kShakeHeight, 0.5f);
    Run(0.3);
    EXPECT_FLOAT_EQ(holder().anchoredPosition().y, rest);
    Run(5);
    EXPECT_EQ(panel().shakeCount(), before + 2);

    // Open (with its loop still running), it does not shake and the loop ends; shut again by a pull,
    // the loop starts over from the close.
    panel().ShowPanel();
    ASSERT_TRUE(panel().wasPanelShown);
    Run(6);
    EXPECT_EQ(panel().shakeCount(), before + 2);
    Drag(-400);
    ASSERT_FALSE(panel().wasPanelShown);
    Run(4.5);
    EXPECT_EQ(panel().shakeCount(), before + 2);
    Run(0.6);
    EXPECT_EQ(panel().shakeCount(), before + 3);
}

TEST_F(NextPicturesPanelTest, TabletsGetThreeSquareColumnsAcrossThePanelPhonesKeepTheirGrid) {
    struct Case {
        int width, height;
        bool tablet;
    } cases[] = {{720, 1280, false}, {1080, 1920, false}, {1536, 2048, true}};
    for (const Case& c : cases) {
        NewProcess();
        ShowFinish(c.width, c.height);
        auto* grid = panel().previewsGrid.get();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(finish().isTablet, c.tablet);
        EXPECT_EQ(grid->constraint, engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        EXPECT_EQ(grid->constraintCount, 3);
        if (c.tablet) {
            const float width = panel().node()->GetComponent<engine::ui::RectTransform>()->size().x;
            const float side = (width - grid->padding.left - grid->padding.right - 2 * grid->spacing.x) / 3;
            EXPECT_FLOAT_EQ(grid->cellSize.x, side);
            EXPECT_FLOAT_EQ(grid->cellSize.y, side);
            EXPECT_GT(side, 300.0f);
            EXPECT_FLOAT_EQ(finish().bottomPanel->anchoredPosition().y, -FinishScreenManager::kTabletBottomY);
            EXPECT_EQ(finish().imageTransform->size(), Vec2(1500, 1500));
        } else {
            EXPECT_FLOAT_EQ(grid->cellSize.x, 300.0f);
            EXPECT_FLOAT_EQ(finish().bottomPanel->anchoredPosition().y, -FinishScreenManager::kPhoneBottomY);
        }
        EndProcess();
    }
}

TEST_F(NextPicturesPanelTest, TheBottomPanelHidesAnEmptyOfferAndRemovesOldItemsButMenu) {
    ShowFinish();
    // This scene has no catalogue: nothing to offer, the area is hidden and lets touches through.
    auto* area = bottom().nextPicturePanel.get();
    EXPECT_FLOAT_EQ(area->alpha, 0.0f);
    EXPECT_FALSE(area->blocksRaycasts);
    EXPECT_TRUE(bottom().node()->activeSelf());

    Node* items = bottom().nextPicturesParent.get();
    Node::Create("Menu", items);
    finish().SetNextPics({{1, "2_color"}, {1, "3_color"}});
    ASSERT_EQ(items->childCount(), 3u);
    bottom().RemovePrevPics();
    Run(0.1);
    ASSERT_EQ(items->childCount(), 1u);
    EXPECT_EQ(items->child(0)->name(), "Menu");

    // A second finish starts from a clean area too.
    finish().SetNextPics({{1, "2_color"}});
    finish().OnBackToColoringButtonClick();
    finish().coloringControls->GetComponent<engine::ui::Button>()->Click();
    Run(0.2);
    ASSERT_EQ(items->childCount(), 1u);
    EXPECT_EQ(items->child(0)->name(), "Menu");
}

TEST_F(NextPicturesPanelTest, TheLayoutFollowsTheBannerAsItComesAndGoes) {
    ShowFinish();
    const float canvasHeight = finish().CanvasSize().y;
    // The finish canvas keeps its reference height.
    ASSERT_FLOAT_EQ(canvasHeight, 2340.0f);
    auto* grid = panel().previewsGrid.get();
    const float padding = grid->padding.bottom;
    const float shut = panel().initPos().y;
    const float scale = finish().finishCanvas->scaleFactor();
    struct Case {
        float bannerPx;
    } cases[] = {{100}, {160}, {0}};
    for (const Case& c : cases) {
        finish().OnOffsetChange(c.bannerPx);
        const float units = c.bannerPx * canvasHeight / 1280;
        EXPECT_NEAR(finish().bottomPanel->anchoredPosition().y, -FinishScreenManager::kPhoneBottomY + units, 0.01f);
        EXPECT_NEAR(grid->padding.bottom, padding + units, 0.01f);
        // The shut place moved with it: a short pull still comes back there.
        EXPECT_NEAR(panel().initPos().y, shut + units * scale, 0.5f);
        Drag(50);
        EXPECT_NEAR(panel().UiPosition().y, shut + units * scale, 0.5f) << c.bannerPx;
    }
    // The next show stops where the banner leaves room.
    finish().OnOffsetChange(120);
    finish().OnBackToColoringButtonClick();
    ShowAgain();
    EXPECT_NEAR(finish().bottomPanel->anchoredPosition().y,
                -FinishScreenManager::kPhoneBottomY + 120 * canvasHeight / 1280, 0.01f);
}

TEST_F(NextPicturesPanelTest, AThumbnailSpinsWhileItLoadsThenFadesInOrShowsItsMark) {
    ShowFinish();
    // "2_color" has a preview file on the device; "9_color" has none anywhere.
    const auto path = game::utils::Pathes::GetPathToPreviewByNumbers(1, "2_color");
    ASSERT_TRUE(path);
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path());
    std::vector<uint8_t> px(8 * 8 * 4, 200);
    auto png = engine::Png::Encode(8, 8, 4, px);
    std::ofstream(*path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));

    finish().SetNextPics({{1, "2_color"}, {1, "9_color"}});
    Node* items = bottom().nextPicturesParent.get();
    ASSERT_EQ(items->childCount(), 2u);
    auto* found = items->child(0)->GetComponent<FinishScreenItemManager>();
    auto* missing = items->child(1)->GetComponent<FinishScreenItemManager>();
    EXPECT_TRUE(found->isLoaded());
    EXPECT_FALSE(found->loadingCircle->activeSelf());
    EXPECT_FALSE(found->notLoadedIcon->activeSelf());
    EXPECT_FALSE(found->overlayImage->raycastTarget());
    Run(0.25);
    const float half = found->overlayImage->color().a;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    Run(0.35);
    EXPECT_FLOAT_EQ(found->overlayImage->color().a, 0.0f);

    Run(0.5);
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_FALSE(missing->loadingCircle->activeSelf());
    EXPECT_TRUE(missing->notLoadedIcon->activeSelf());
    EXPECT_FLOAT_EQ(missing->overlayImage->color().a, 1.0f);
}

TEST_F(NextPicturesPanelTest, ConfettiPlaysWhenThePanelsComeInAndStopsWithTheScreen) {
    ShowFinish();
    ASSERT_FALSE(finish().confetti.empty());
    for (auto& c : finish().confetti) EXPECT_TRUE(c->isPlaying());
    ASSERT_TRUE(finish().confettiCamera->enabled());
    finish().OnBackToColoringButtonClick();
    for (auto& c : finish().confetti) EXPECT_FALSE(c->isPlaying());
    EXPECT_FALSE(finish().confettiCamera->enabled());
}

}  // namespace
}  // namespace coloring_tests

namespace coloring_tests {
namespace {

class FinishFramingTest : public NextPicturesPanelTest {};

// Behind the finish screen the main camera frames the picture as the finish image shows it: the
// picture's smaller side takes the image's share of the canvas width across the view's smaller
// side, the camera on the picture's centre line. Back to colouring, the camera is the player's again.
TEST_F(FinishFramingTest, TheMainCameraFramesThePictureAtTheFinishImagesShare) {
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{1536, 2048}}) {
        NewProcess();
        engine::Screen::SetSize(w, h);
        ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
        auto* cam = scene().mainCamera.get();
        const float zoomedOut = cam->orthographicSize();
        finish().coloringControls->GetComponent<engine::ui::Button>()->Click();
        Run(scene().showingFinalScreenTime + 0.1);
        const float m = std::min(scene().imageSize.x, scene().imageSize.y);
        const float share = finish().imageTransform->size().x / finish().CanvasSize().x;
        // The view's smaller side (its width on a tall view, its height on a wide one).
        const float viewSide = 2 * cam->orthographicSize() * std::min(1.0f, cam->aspect());
        EXPECT_NEAR(m / viewSide, share, 1e-3f) << w << "x" << h;
        EXPECT_FLOAT_EQ(cam->node()->position().x, 0.0f);
        EXPECT_FLOAT_EQ(cam->node()->position().z, -10.0f);
        // Run to the end of the show and go back: the colouring camera is restored.
        showed_ = 0;
        finish().onFinishScreenShowed.Add([this] { ++showed_; });
        ASSERT_TRUE(headless().RunUntil([&] { return showed_ > 0; }, 20));
        finish().OnBackToColoringButtonClick();
        Run(0.1);
        EXPECT_FLOAT_EQ(cam->orthographicSize(), zoomedOut);
        EndProcess();
    }
}

}  // namespace
}  // namespace coloring_tests
