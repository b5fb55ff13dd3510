/*
 * Follows the splash screen from its first frame to its removal. It covers the screen, waits until
 * three flags in GameSessionData are set, fades out, sets wasMenuLoaded, calls onHidden and
 * destroys itself. CommonUiManager starts it through ShowFirstScene and passes the completed
 * action on to it. If the colouring scene is already loaded, the splash skips the wait and
 * finishes in its first frame.
 */
#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/CommonUiManager.h"
#include "game/common/SplashScreenManager.h"

using game::common::CommonUiManager;
using game::common::SplashScreenManager;
using game::core::GameSessionData;

namespace {

class SplashTest : public FrameFixture {
protected:
    void Make() {
        engine::ConstructionScope scope;
        auto* n = engine::Node::Create("Splash");
        group = n->AddComponent<engine::ui::CanvasGroup>();
        // Starts at neither 0 nor 1, so a later alpha of 1 can only come from the splash itself.
        group->alpha = 0.3f;
        splash = n->AddComponent<SplashScreenManager>();
        splash->canvasGroup = group;
        splash->logo = engine::Node::Create("Logo", n);
        splash->logo->SetActive(false);
        splash->loadingText = engine::Node::Create("Loading", n);
        splash->logoAnimationSec = 2;
        ui = engine::Node::Create("Ui")->AddComponent<CommonUiManager>();
        ui->splashScreen = splash;
    }
    static void SetFlags(bool catalog, bool consent, bool data) {
        GameSessionData::wasContentCatalogUpdated = catalog;
        GameSessionData::wasConsentCompleted = consent;
        GameSessionData::wasDataDeserialised = data;
    }

    engine::ui::CanvasGroup* group = nullptr;
    // The splash destroys itself, so it is held by a Ref that tests false afterwards; a raw
    // pointer would dangle.
    engine::Ref<SplashScreenManager> splash;
    CommonUiManager* ui = nullptr;
    int hiddenRuns = 0;
};

}  // namespace

TEST_F(SplashTest, StartCoversTheScreenAndHidesTheLoadingText) {
    Make();
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(splash->loadingText->activeSelf());
}

// Whatever order the three flags come in, the fade starts on the frame after the last one and the
// splash is gone 1.5 s later.
TEST_F(SplashTest, FadesOnlyAfterAllThreeFlags) {
    const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    for (auto& order : orders) {
        SCOPED_TRACE(order[0] * 100 + order[1] * 10 + order[2]);
        // Clears the flags and wasMenuLoaded left by the previous order, or this splash would
        // begin to fade at once.
        GameSessionData::Reset();
        hiddenRuns = 0;
        Make();
        Frames(1);
        ui->SetSplashScreenCompletedAction([this] { ++hiddenRuns; });
        ui->ShowFirstScene();
        EXPECT_TRUE(splash->logo->activeSelf());
        bool flags[3] = {false, false, false};
        for (int i = 0; i < 3; ++i) {
            // The last flag arrives 1.5 s in, before the two seconds of logoAnimationSec are over,
            // so the logo time does not hold back the fade.
            Seconds(0.5);
            EXPECT_FLOAT_EQ(group->alpha, 1);
            flags[order[i]] = true;
            SetFlags(flags[0], flags[1], flags[2]);
        }
        // The fade starts on the next frame and takes delay + time.
        Frames(95);
        // 96 frames of 1/64 s make 1.5 s, so after 95 the splash must not have finished yet.
        EXPECT_FALSE(GameSessionData::wasMenuLoaded);
        Frames(1);
        EXPECT_TRUE(GameSessionData::wasMenuLoaded);
        EXPECT_EQ(hiddenRuns, 1);
        Frames(1);
        EXPECT_FALSE(splash) << "the splash destroys itself";
        ui->SetSplashScreenCompletedAction([this] { ++hiddenRuns; });  // no splash: ignored
        Seconds(1);
        EXPECT_EQ(hiddenRuns, 1);
    }
}

TEST_F(SplashTest, LoadingTextAfterLogoTimePlusTwoSeconds) {
    Make();
    Frames(1);
    ui->ShowFirstScene();
    // Two seconds of logo plus two more are 256 frames; this stops one short, where the text must
    // still be hidden.
    Frames(4 * 64 - 1);
    EXPECT_FALSE(splash->loadingText->activeSelf());
    Frames(1);
    EXPECT_TRUE(splash->loadingText->activeSelf());
    EXPECT_TRUE(splash) << "no time-out: it waits for the flags";
}

TEST_F(SplashTest, ASecondPlayStartsNoSecondHide) {
    Make();
    Frames(1);
    splash->onHidden.Add([this] { ++hiddenRuns; });
    splash->PlayDemoAndHideSplashScreen();
    splash->PlayDemoAndHideSplashScreen();
    SetFlags(true, true, true);
    // Three seconds is twice what one hide needs, so a second one would have had time to raise the
    // count to 2.
    Seconds(3);
    EXPECT_EQ(hiddenRuns, 1);
}

TEST_F(SplashTest, WithTheColouringSceneLoadedItFinishesAtOnce) {
    app.scenes().RegisterBuilder(SplashScreenManager::kColoringSceneName, [](engine::Scene&) {});
    // The scene has to be loaded before Make, because the splash looks for it when it starts.
    app.scenes().LoadScene(SplashScreenManager::kColoringSceneName, engine::LoadSceneMode::Additive);
    Make();
    splash->onHidden.Add([this] { ++hiddenRuns; });
    Frames(1);
    EXPECT_EQ(hiddenRuns, 1);
    EXPECT_TRUE(GameSessionData::wasMenuLoaded);
    EXPECT_FALSE(splash);
    ui->ShowFirstScene();  // the splash is gone: nothing to start
    Frames(2);
}
