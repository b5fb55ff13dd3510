/*
 * Leaves the colouring scene for the menu once the progress is saved and unneeded stroke textures
 * are dealt with. The click stops colouring, then saves at once or, while a stroke is still being
 * written, from a routine that waits for it. Meanwhile the transition starts GoToMenu, which holds
 * back the scene load until wasNonPreserveTexturesDeleted is set. That flag links the two sides,
 * so each path through the save has to lead to it being set.
 */
#include "game/coloring/BackButton.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/PaintTexturesManager.h"
#include "game/common/CommonUiManager.h"
#include "game/configs/GameConfig.h"
#include "game/configs/ScenesConfig.h"
#include "game/core/Ads/AdsManager.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"

namespace game::coloring {

using core::GameManager;
using engine::Log;

void BackButton::OnBackButtonClick() {
    auto* gm = GameManager::Instance.get();
    auto* ui = gm ? gm->uiManager.get() : nullptr;
    if (leaving_ || (ui && ui->isSceneTransitionActive())) return;
    // Latched for the life of this button, so a second click cannot start another save and scene
    // load.
    leaving_ = true;
    if (gm)
        if (auto* s = gm->soundVibroManager.get()) s->PlayClick();
    if (auto* m = coloringManager.get()) {
        m->StopReproduceColoring();
        // No new stroke may start behind the overlay.
        m->StopColoring();
        // Must be reset before SaveAndCleanUp, which may set it to true at once; resetting it
        // afterwards would leave GoToMenu waiting.
        m->wasNonPreserveTexturesDeleted = false;
        m->isLeaving = true;
        if (m->paintingBusy && m->paintingBusy())
            m->StartRoutine(SaveWhenPaintIsDone(m));
        else
            SaveAndCleanUp(*m);
    }
    if (ui) ui->HideDialogs();
    const bool withAd = gm && gm->adsManager() && gm->adsManager()->CanShowInterstitialAd();
    if (gm)
        if (auto* music = gm->musicManager.get()) music->ChangeMusicForScene(true);
    // The routine runs on the scene controller when there is one: it lives until the scene goes.
    engine::Ref<BackButton> self(this);
    engine::Ref<GeneralColoringManager> manager = coloringManager;
    auto go = [self, manager, withAd] {
        if (auto* m = manager.get())
            m->StartRoutine(GoToMenu(manager, withAd));
        else if (auto* b = self.get())
            b->StartRoutine(GoToMenu(manager, withAd));
        else
            LoadMenu();
    };
    if (ui)
        ui->AnimateTransitionAndDoAction(withAd, go);
    else
        go();
}

void BackButton::SaveAndCleanUp(GeneralColoringManager& manager) {
    // A start that failed or has not got that far has no model: it must neither overwrite the saved
    // progress nor clean up, which would take every stroke file for one no model names.
    auto* t = PaintTexturesManager::Instance();
    if (manager.isInitDone()) {
        manager.SaveCurrentData();
    } else {
        t = nullptr;
    }
    if (t)
        t->DeleteNotPreservationPaintTextures();
    else
        manager.wasNonPreserveTexturesDeleted = true;
}

engine::Routine BackButton::SaveWhenPaintIsDone(engine::Ref<GeneralColoringManager> manager) {
    // Unscaled time keeps the limit running even if the game's time scale is zero.
    const double until = engine::Time::UnscaledNow() + kPaintWaitSeconds;
    auto* m = manager.get();
    while (m && m->paintingBusy && m->paintingBusy() && engine::Time::UnscaledNow() < until) {
        co_await engine::Wait::Frame();
        // The manager may be destroyed while the routine is suspended, so the pointer is fetched
        // again after every frame.
        m = manager.get();
    }
    if (!m) co_return;
    if (m->paintingBusy && m->paintingBusy()) Log::Warning(std::string(TAG) + "Saving before the stroke was written.");
    SaveAndCleanUp(*m);
}

engine::Routine BackButton::GoToMenu(engine::Ref<GeneralColoringManager> manager, bool withAd) {
    if (manager) {
        auto cleaned = [manager] {
            auto* m = manager.get();
            // A manager that has gone counts as cleaned, otherwise the wait could never end.
            return !m || m->wasNonPreserveTexturesDeleted;
        };
        co_await engine::Wait::Until(cleaned);
    }
    // Looked up after the wait, since a pointer taken before it could be stale by now.
    auto* gm = GameManager::Instance.get();
    auto* ads = gm ? gm->adsManager() : nullptr;
    // With an ad, the menu loads from the ad's callback rather than behind it.
    if (withAd && ads)
        ads->ShowInterstitial([] { LoadMenu(); });
    else
        LoadMenu();
}

void BackButton::LoadMenu() {
    auto* gm = GameManager::Instance.get();
    std::string menu = gm ? gm->config.scenesConfig.menuScene : std::string("Menu");
    Log::Info(std::string(TAG) + "Loading " + menu + ".");
    engine::App::Get().scenes().LoadSceneAsync(menu, engine::LoadSceneMode::Single);
}

}  // namespace game::coloring
