// The back key on the stand-in road, at the awkward moments a player finds: while a test ad is up,
// across scene loads and in quick presses.
#include <string>

#include "StartupFixture.h"
#include "engine/input/Input.h"
#include "engine/services/DesktopAdNetwork.h"
#include "engine/services/ScriptedAppShell.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/dialogs/ExitDialog.h"
#include "game/model/Categories.h"
#include "game/model/XmlItem.h"
#include "game/utils/CommonUtils.h"

using namespace startup_tests;
using game::common::UIObjectType;

namespace {

class BackKeyRoad : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ServeCatalogue();
        UseHosts(host.HostName());
    }
    // The desktop's test ad (closing itself after its count, as headless) instead of the scripted one.
    void UseDesktopAds() {
        engine::ServicesSettings s;
        s.testAdSeconds = 5;
        s.adLoadSeconds = 0.1;
        s.adInitSeconds = 0.1;
        auto ads = std::make_shared<engine::DesktopAdNetwork>(s, true);
        engine::Services::SetAds(ads);
        services.ads = ads;
    }
    // Down and up within one frame: the quickest press there is.
    void QuickPress() {
        engine::Input::KeyDown(engine::Key::Back);
        engine::Input::KeyUp(engine::Key::Back);
        Step();
    }
    // What is on screen and the stack agree; then back closes the dialog if it is open.
    void ExpectStackMatchesScreen(const std::string& when) {
        PumpSeconds(0.3);
        EXPECT_EQ(Entries(UIObjectType::Dialog_Exit), ExitShown() ? 1u : 0u) << when;
        if (!ExitShown()) return;
        PressBack();
        PumpSeconds(0.3);
        EXPECT_FALSE(ExitShown()) << when << ": back closes the dialog";
        EXPECT_EQ(Entries(UIObjectType::Dialog_Exit), 0u) << when;
    }
    // A tap on the first picture of the menu's first page, once its preview is in.
    void Tap() {
        ASSERT_TRUE(Pump([&] { return PreviewUnder(FirstPicture()); }));
        TapNow();
    }
    void TapNow() {
        engine::Input::FingerDown(0, FirstPicture());
        Step();
        engine::Input::FingerUp(0, FirstPicture());
        Step();
    }
    bool InScene(const std::string& name) { return headless().app().scenes().IsLoaded(name); }
    std::string Coloring() const { return gm->config.scenesConfig.coloringScene; }
    bool OverlayGone() { return gm->uiManager->sceneTransition->canvasGroup->alpha == 0; }
    game::dialogs::ExitDialog* Exit() { return static_cast<game::dialogs::ExitDialog*>(gm->uiManager->exitDialog.get()); }
    bool ExitShown() { return Exit()->node()->activeInHierarchy(); }
    size_t Entries(UIObjectType t) {
        auto& v = gm->nativeBackController->uiObjects;
        return size_t(std::count(v.begin(), v.end(), t));
    }
};

}  // namespace

// The player's script: a picture, back to the menu (after an interstitial: the first picture
// showed none), back pressed while the test ad is up.
TEST_F(BackKeyRoad, BackWhileTheTestAdIsUpStaysWithTheAd) {
    UseDesktopAds();
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    Tap();
    ASSERT_TRUE(Pump([&] { return InScene(Coloring()) && OverlayGone(); }));
    PressBack();
    ASSERT_TRUE(ExitShown());
    Exit()->OnYesClick();
    ASSERT_TRUE(Pump([&] { return Logged("[Ad Network] Test ad shown: interstitial"); }));
    const size_t requested = LoggedCount("[Native Back] Exit dialog requested.");
    PumpSeconds(0.8);
    PressBack();
    EXPECT_EQ(LoggedCount("[Native Back] Exit dialog requested."), requested) << "the ad took the back key";
    ASSERT_TRUE(Pump([&] { return InScene("Menu") && OverlayGone(); }));
    EXPECT_FALSE(ExitShown());
    // Back now belongs to the game again: in the picture it offers the exit, and Yes returns to the menu.
    Tap();
    ASSERT_TRUE(Pump([&] { return InScene(Coloring()) && OverlayGone(); }));
    PressBack();
    ASSERT_TRUE(ExitShown());
    Exit()->OnYesClick();
    ASSERT_TRUE(Pump([&] { return InScene("Menu"); }));
    EXPECT_EQ(services.shell->quits(), 0);
}

// A dialog opened in one scene and answered in the next answers for the scene it is in.
TEST_F(BackKeyRoad, TheExitDialogAnswersForTheSceneItIsIn) {
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    ASSERT_TRUE(Pump([&] { return PreviewUnder(FirstPicture()); }));
    PressBack();
    ASSERT_TRUE(ExitShown());
    // The menu takes no tap under the dialog (a picture below its buttons).
    const engine::Vec2 under = Picture(2);
    engine::Input::FingerDown(0, under);
    Step();
    engine::Input::FingerUp(0, under);
    Step();
    PumpSeconds(0.5);
    EXPECT_FALSE(InScene(Coloring()));
    // A picture opened by other means while the dialog is up (the finish screen's next picture).
    game::utils::CommonUtils::LoadColoringScene(1, "1_color");
    ASSERT_TRUE(Pump([&] { return InScene(Coloring()) && OverlayGone(); }));
    ASSERT_TRUE(ExitShown());
    EXPECT_TRUE(Exit()->isColoringScene) << "its text follows the scene";
    Exit()->OnYesClick();
    ASSERT_TRUE(Pump([&] { return InScene("Menu"); }));
    EXPECT_EQ(services.shell->quits(), 0);
}

// The picture opened straight into the scene (no overlay), then the dialog answered before the scene was ready.
TEST_F(BackKeyRoad, AnsweredBeforeTheSceneIsReadyTheDialogStillLeaves) {
    Launch();
    ASSERT_TRUE(PumpToSplashGone());
    PressBack();
    ASSERT_TRUE(ExitShown());
    auto first = gm->itemsData->allItems.front();
    game::utils::CommonUtils::LoadColoringScene(first->categoryId, first->itemName);
    ASSERT_TRUE(Pump([&] { return InScene(Coloring()); }));
    Exit()->OnYesClick();
    ASSERT_TRUE(Pump([&] { return InScene("Menu"); }));
    EXPECT_EQ(services.shell->quits(), 0);
    EXPECT_LT(LoggedCount("[Music] Play new music clip."), size_t(5));
}

// The exit dialog opened under the splash, and presses quicker than a dialog's hide.
TEST_F(BackKeyRoad, BackClosesEveryDialogItOpenedWhateverTheTiming) {
    Launch();
    for (int i = 0; i < 3; ++i) Step();
    QuickPress();
    ASSERT_TRUE(ExitShown());
    ASSERT_TRUE(PumpToSplashGone());
    ASSERT_TRUE(Pump([&] { return InScene("Menu"); }));
    ExpectStackMatchesScreen("opened under the splash");
    for (int presses = 2; presses <= 4; ++presses) {
        for (int i = 0; i < presses; ++i) QuickPress();
        ExpectStackMatchesScreen(std::to_string(presses) + " quick presses");
    }
}
