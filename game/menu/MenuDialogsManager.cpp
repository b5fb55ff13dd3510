/*
 * Times the menu's two prompts: the feedback dialog and the in-app review. Start launches a
 * routine that subscribes to the remote data updater's first pass, waits for the saved data and
 * then tries to arm the feedback countdown, which Update runs down. The review request follows the
 * first pass after a delay, independently of the countdown.
 */
#include "game/menu/MenuDialogsManager.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/common/CommonUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/FeedbackDialog.h"
#include "game/remote/RemoteDataUpdater.h"

namespace game::menu {

using core::GameManager;
using core::GameSessionData;

void MenuDialogsManager::SetInstance() {
    // A second manager destroys its own node and leaves the registered one in place.
    if (Instance && Instance.get() != this) {
        engine::Node::Destroy(node());
        return;
    }
    Instance = this;
}

void MenuDialogsManager::Awake() {
    SetInstance();
}

void MenuDialogsManager::Start() {
    StartRoutine(StartDialogs());
}

engine::Routine MenuDialogsManager::StartDialogs() {
    if (auto* gm = GameManager::Instance.get(); gm && gm->remoteDataUpdater) {
        engine::Ref<MenuDialogsManager> self(this);
        // Subscribed before the wait below, so a first pass that completes during the wait is
        // still noticed.
        firstPassHandler_ = gm->remoteDataUpdater->onFirstDataRecycled.Add([self] {
            if (auto* m = self.get()) m->ShowRateUsNativeDialog();
        });
        subscribed_ = true;
    }
    auto loaded = [] { return GameSessionData::wasDataDeserialised; };
    co_await engine::Wait::Until(loaded);
    EnableFeedbackTimerIfCan();
}

void MenuDialogsManager::OnDestroy() {
    // Removes the handler only if it was really added; otherwise firstPassHandler_ holds no id
    // from this event.
    if (auto* gm = GameManager::Instance.get(); gm && gm->remoteDataUpdater && subscribed_)
        gm->remoteDataUpdater->onFirstDataRecycled.Remove(firstPassHandler_);
    if (Instance.get() == this) Instance = {};
}

void MenuDialogsManager::EnableTimer() {
    _timeToShowFeedback = timeToShowFeedbackDialog;
    _isFeedbackTimerEnabled = true;
}

void MenuDialogsManager::EnableFeedbackTimerIfCan() {
    auto* d = feedbackDialog.get();
    if (!d || !d->CanShowDialog()) return;
    auto* gm = GameManager::Instance.get();
    auto* ui = gm ? gm->uiManager.get() : nullptr;
    // Until the menu has loaded once, the countdown is armed by the end of the splash screen, so
    // splash time does not use it up.
    if (!GameSessionData::wasMenuLoaded && ui) {
        engine::Ref<MenuDialogsManager> self(this);
        ui->SetSplashScreenCompletedAction([self] {
            if (auto* m = self.get()) m->EnableTimer();
        });
        return;
    }
    EnableTimer();
}

void MenuDialogsManager::Update() {
    if (_isFeedbackTimerEnabled) CheckingFeedbackTimer();
}

void MenuDialogsManager::CheckingFeedbackTimer() {
    auto* gm = GameManager::Instance.get();
    auto* ui = gm ? gm->uiManager.get() : nullptr;
    // An open dialog or a scene transition puts the countdown back to its full length, so the
    // feedback dialog needs one unbroken stretch without either.
    if (GameSessionData::activeDialog || (ui && ui->isSceneTransitionActive())) {
        _timeToShowFeedback = timeToShowFeedbackDialog;
        return;
    }
    _timeToShowFeedback -= static_cast<float>(engine::Time::Delta());
    // With 0.01 s left, a 0.016 s frame gives -0.006 and the dialog opens; at exactly 0 it waits
    // one more frame.
    if (_timeToShowFeedback >= 0) return;
    // Disarmed before showing, so one arming opens the dialog at most once.
    _isFeedbackTimerEnabled = false;
    if (auto* d = feedbackDialog.get()) d->ShowDialog();
}

void MenuDialogsManager::ShowRateUsNativeDialog() {
    // A first pass that arrives before the menu has loaded is dropped here, not postponed.
    if (!GameSessionData::wasMenuLoaded) return;
    StartRoutine(AskForReview());
}

engine::Routine MenuDialogsManager::AskForReview() {
    co_await engine::Wait::Seconds(reviewDelay);
    if (auto* gm = GameManager::Instance.get()) gm->TryShowInAppReview();
}

}  // namespace game::menu
