/*
 * Runs one overlay through a fade-in, an action and a fade-out, with isActive telling which half
 * of the cycle it is in. ShowImageAndDoAction raises the flag and HideImage lowers it as the fades
 * start, not when they end, so a repeated call skips the animation and goes straight to its
 * callback. Both fades use the canvas group as tween target, which lets KillFades stop the one
 * running before another starts. Without a canvas group the fades are skipped but the callbacks
 * still run.
 */
#include "game/common/SceneTransitionManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game::common {

void SceneTransitionManager::Awake() {
    if (!canvasGroup && node()) canvasGroup = node()->GetComponent<engine::ui::CanvasGroup>();
}

void SceneTransitionManager::Start() {
    HideImageImmediate();
}

void SceneTransitionManager::ShowImageAndDoAction(bool withAd, std::function<void()> action) {
    if (isActive) {
        if (action) action();
        return;
    }
    isActive = true;
    KillFades();
    SetBlocking(true);
    SetIndicator(withAd);
    if (withAd && pauseMusic) pauseMusic();
    auto* cg = canvasGroup.get();
    // Without an ad the action runs when the fade ends, after 0.5 s; with one the indicator stays
    // up for another 1.5 s first, so the action comes at about 2 s.
    auto done = [this, withAd, action = std::move(action)] {
        if (!withAd) {
            if (action) action();
            return;
        }
        SetDelayAndDoAction(static_cast<float>(kAdLeadSeconds), [this, action] {
            SetIndicator(false);
            if (action) action();
        });
    };
    if (!cg) {
        done();
        return;
    }
    engine::Tweens::To([cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }, 1.0f, kFadeInSeconds)
        .SetTarget(cg)
        .OnComplete(std::move(done));
}

void SceneTransitionManager::HideImage(std::function<void()> onHidden) {
    if (!isActive) {
        if (onHidden) onHidden();
        return;
    }
    isActive = false;
    KillFades();
    // Input stays blocked through the 0.5 s delay and the 0.5 s fade, so onHidden runs about 1 s
    // after the call.
    auto done = [this, onHidden = std::move(onHidden)] {
        SetBlocking(false);
        if (onHidden) onHidden();
    };
    auto* cg = canvasGroup.get();
    if (!cg) {
        done();
        return;
    }
    engine::Tweens::To([cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }, 0.0f, kFadeOutSeconds)
        .SetDelay(kHideDelaySeconds)
        .SetTarget(cg)
        .OnComplete(std::move(done));
}

// Sets the end state directly and calls nobody back; Start uses it so that the overlay begins
// hidden.
void SceneTransitionManager::HideImageImmediate() {
    isActive = false;
    KillFades();
    SetAlpha(0);
    SetBlocking(false);
    SetIndicator(false);
}

void SceneTransitionManager::ShowImageImmediate() {
    isActive = true;
    KillFades();
    SetAlpha(1);
    SetBlocking(true);
}

void SceneTransitionManager::SetDelayAndDoAction(float delay, std::function<void()> action) {
    StartRoutine(DelayAndDo(delay, std::move(action)));
}

engine::Routine SceneTransitionManager::DelayAndDo(double delay, std::function<void()> action) {
    co_await engine::Wait::Seconds(delay);
    // A failing action must not take the overlay down with it; it is logged and dropped.
    try {
        if (action) action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(TAG) + "Delayed action failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(TAG) + "Delayed action failed.");
    }
}

void SceneTransitionManager::KillFades() {
    if (auto* cg = canvasGroup.get()) engine::Tweens::Kill(cg);
}

void SceneTransitionManager::SetAlpha(float a) {
    if (auto* cg = canvasGroup.get()) cg->alpha = a;
}

void SceneTransitionManager::SetBlocking(bool on) {
    if (auto* cg = canvasGroup.get()) {
        cg->blocksRaycasts = on;
        cg->interactable = on;
    }
}

void SceneTransitionManager::SetIndicator(bool on) {
    if (auto* n = loadAd.get()) n->SetActive(on);
}

}  // namespace game::common
