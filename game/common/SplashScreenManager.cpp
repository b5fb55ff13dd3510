/*
 * Covers the screen during start-up and leaves once. PlayDemoAndHideSplashScreen starts two
 * routines side by side: one shows the loading text after a delay, the other waits for the session
 * flags and then fades the cover. Both the end of the fade and the early exit in Start lead to
 * OnHidden, where finished_ lets the queued actions run a single time.
 */
#include "game/common/SplashScreenManager.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameSessionData.h"

namespace game::common {

using core::GameSessionData;

void SplashScreenManager::Start() {
    if ((inEditor && skipInEditor) || engine::App::Get().scenes().IsLoaded(kColoringSceneName)) OnHidden();
    // Destruction waits for the end of the frame, so the node is still there to set up.
    if (auto* cg = canvasGroup.get()) {
        cg->alpha = 1;
        cg->blocksRaycasts = true;
    }
    if (auto* t = loadingText.get()) t->SetActive(false);
}

void SplashScreenManager::PlayDemoAndHideSplashScreen() {
    if (finished_) return;
    if (auto* l = logo.get()) l->SetActive(true);
    StartRoutine(ShowLoadingText());
    StartRoutine(HideWhenReady());
}

engine::Routine SplashScreenManager::ShowLoadingText() {
    // With a 3 second logo animation the text appears after 5 seconds, unless OnHidden has stopped
    // the routine by then.
    co_await engine::Wait::Seconds(logoAnimationSec + kLoadingTextExtraSeconds);
    if (auto* t = loadingText.get()) t->SetActive(true);
}

engine::Routine SplashScreenManager::HideWhenReady() {
    if (isHidden) co_return;
    // Set before the wait, not after the fade, so a second call ends above instead of starting a
    // second fade.
    isHidden = true;
    co_await engine::Wait::Until([] {
        return GameSessionData::wasContentCatalogUpdated && GameSessionData::wasConsentCompleted &&
               GameSessionData::wasDataDeserialised;
    });
    auto* cg = canvasGroup.get();
    if (!cg) co_return;
    engine::Tweens::To([cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }, 0.0f, imageHidingTime)
        .SetDelay(imageHidingDelay)
        .SetTarget(cg)
        .OnComplete([this] { OnHidden(); });
}

void SplashScreenManager::OnHidden() {
    if (finished_) return;
    // Set before the actions run, so an action that calls OnHidden again returns at once.
    finished_ = true;
    GameSessionData::wasMenuLoaded = true;
    // Copied first: an action may queue more, and those belong to no splash any more.
    engine::Event<> actions = std::move(onHidden);
    // A moved-from event has no guaranteed content, so it is replaced with an empty one.
    onHidden = engine::Event<>();
    actions.Invoke();
    StopAllRoutines();
    if (node()) engine::Node::Destroy(node());
}

}  // namespace game::common
