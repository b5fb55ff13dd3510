/*
 * Forwards requests to the transition overlay, the splash and the dialogs, each of which may be
 * absent. It also holds the actions waiting for the first scene, which ShowFirstScene() runs once.
 */
#include "game/common/CommonUiManager.h"

#include <utility>

namespace game::common {

void CommonUiManager::AnimateTransitionAndDoAction(bool withAd, std::function<void()> action) {
    if (auto* t = sceneTransition.get()) {
        t->ShowImageAndDoAction(withAd, std::move(action));
        return;
    }
    // Without an overlay there is nothing to wait for, so the action runs at once and the caller's
    // flow still goes on.
    if (action) action();
}

void CommonUiManager::HideTransitionImage(std::function<void()> onHidden) {
    if (auto* t = sceneTransition.get()) t->HideImage(std::move(onHidden));
}

void CommonUiManager::HideTransitionImageImmediate() {
    if (auto* t = sceneTransition.get()) t->HideImageImmediate();
}

bool CommonUiManager::isSceneTransitionActive() const {
    auto* t = sceneTransition.get();
    return t && t->isActive;
}

void CommonUiManager::HideDialogs() {
    if (auto* d = rewardedNotLoadedDialog.get()) d->HideDialog();
    if (auto* d = downloadDialog.get()) d->HideDialog();
}

void CommonUiManager::ShowFirstScene() {
    HideTransitionImageImmediate();
    if (auto* s = splashScreen.get()) s->PlayDemoAndHideSplashScreen();
    // The list is moved out and replaced before it runs, so an action that registers another one
    // adds to the fresh list, not to the one being walked.
    engine::Event<> actions = std::move(_onFirstSceneLoaded);
    _onFirstSceneLoaded = engine::Event<>();
    actions.Invoke();
}

void CommonUiManager::SetShowFirstSceneAction(std::function<void()> action) {
    if (action) _onFirstSceneLoaded.Add(std::move(action));
}

void CommonUiManager::SetSplashScreenCompletedAction(std::function<void()> action) {
    if (auto* s = splashScreen.get(); s && action) s->onHidden.Add(std::move(action));
}

}  // namespace game::common
