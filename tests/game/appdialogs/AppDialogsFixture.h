/*
 * Sets up a headless game in which a test drives dialogs by frames, key presses and button events.
 * The constructor resets the process state and swaps in scripted services before it creates a
 * node, then builds the tree and connects the back key to the exit dialog. A test picks the ad
 * outcome on the ads object, acts on a dialog and steps time with Back or Seconds. The destructor
 * resets the process state again, so nothing static is carried into the next test.
 */
#pragma once
// The app-wide dialogs as the start scene holds them: a persistent object with the back-key
// controller, the UI owner with its transition overlay, the dialogs built by their builder, and
// an ads facade whose rewarded outcome each test scripts (answered on the frame's end, never
// inside the call).
#include <gtest/gtest.h>

#include <string>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/services/ScriptedAppShell.h"
#include "engine/services/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CommonUiManager.h"
#include "game/common/NativeBackController.h"
#include "game/common/SceneTransitionManager.h"
#include "game/configs/GameConfig.h"
#include "game/core/Ads/AdsManager.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/AppDialogs.h"
#include "game/scenes/GameProcessState.h"
#include "game/dialogs/DialogHooks.h"
#include "game/remote/ContentPackUtils.h"

// CannotShow refuses at the question, before the overlay or a show. NotLoaded lets the question
// pass and fails in the show itself.
enum class AdOutcome { CannotShow, Complete, ClosedEarly, NotLoaded };

class ScriptedAds : public game::core::AdsManager {
public:
    AdOutcome outcome = AdOutcome::Complete;
    int shows = 0;
    // Written by ShowRewarded alone, so it still tells what was requested after a test has changed
    // rewardedAdTypeNowShowed.
    game::core::RewardedAdType lastType = game::core::RewardedAdType::None;

    bool CanShowRewardedAd(game::core::RewardedAdType) override { return outcome != AdOutcome::CannotShow; }
    void ShowRewarded(game::core::RewardedAdType type, Action onComplete, Action onClosed,
                      Action notLoaded) override {
        rewardedAdTypeNowShowed = lastType = type;
        ++shows;
        // Outcomes other than Complete and ClosedEarly fall through to notLoaded, so a show
        // despite CannotShow is answered as a failure.
        Action pick = outcome == AdOutcome::Complete      ? onComplete
                      : outcome == AdOutcome::ClosedEarly ? onClosed
                                                          : notLoaded;
        // The chosen action is copied into the posted task, because the parameters are gone by the
        // time it runs.
        engine::App::Get().Post([pick] {
            // An empty action is allowed and simply does nothing.
            if (pick) pick();
        });
    }
};

class AppDialogsFixture : public ::testing::Test {
protected:
    AppDialogsFixture() {
        game::scenes::GameProcessState::Reset();
        scripted = engine::Services::UseScripted();
        game::dialogs::DialogHooks::playClick = [this] { ++clicks; };

        engine::ConstructionScope scope;
        root = engine::Node::Create("GameManager");
        engine::Node::DontDestroyOnLoad(root);
        back = root->AddComponent<game::common::NativeBackController>();
        ads = root->AddComponent<ScriptedAds>();
        auto* canvas = engine::ui::RectTransform::Create("Canvas", root);
        ui = canvas->node()->AddComponent<game::common::CommonUiManager>();
        auto* overlayRt = engine::ui::RectTransform::Create("SceneTransition", canvas->node());
        overlayRt->node()->AddComponent<engine::ui::CanvasGroup>();
        ui->sceneTransition = overlayRt->node()->AddComponent<game::common::SceneTransitionManager>();
        dialogs = game::scenes::AppDialogs::BuildAppWide(canvas->node(), ui, ads, &config);
        game::scenes::AppDialogs::RegisterBackKeys();
        // The dialog is looked up at the time of the key press, so a dialog that is gone is
        // skipped.
        back->showExitDialog = [this] {
            if (auto* e = ui->exitDialog.get()) e->ShowDialog();
        };
    }
    void SetUp() override { game.RunFrames(1); }
    ~AppDialogsFixture() override { game::scenes::GameProcessState::Reset(); }

    // Press and release get a frame apiece, so a second call is seen as a new press and not as a
    // held key.
    void Back() {
        engine::Input::KeyDown(engine::Key::Back);
        game.RunFrames(1);
        engine::Input::KeyUp(engine::Key::Back);
        game.RunFrames(1);
    }
    // Sixty frames make a second, and adding a half rounds to the nearest frame: 0.1 s gives 6.5,
    // cut to 6 frames.
    void Seconds(double s) { game.RunFrames(static_cast<int>(s * 60 + 0.5)); }
    // Takes the parents into account, so a dialog under a hidden parent does not count as shown.
    static bool Shown(const game::dialogs::DialogManager* d) { return d->node()->activeInHierarchy(); }
    bool OverlayShown() const { return ui->isSceneTransitionActive(); }

    // Declared first so that it exists before the constructor body builds nodes and is destroyed
    // after the other members.
    testsupport::HeadlessGame game;
    engine::Services::Scripted scripted;
    // The dialogs get its address, so a test can change the scene id here after they are built.
    game::configs::GameConfig config;
    engine::Node* root = nullptr;
    game::common::NativeBackController* back = nullptr;
    ScriptedAds* ads = nullptr;
    game::common::CommonUiManager* ui = nullptr;
    game::scenes::AppDialogs::AppWide dialogs;
    int clicks = 0;
};
