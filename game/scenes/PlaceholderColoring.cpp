/*
 * Names the opened picture, does the scene-entry work on the game manager and leads back to the
 * menu. The picture comes from the static GameSessionData, so whoever opens the scene fills that
 * in first. Leaving goes through BackToMenu, which the exit dialog reaches by a callback set in
 * Start and cleared in OnDestroy.
 */
#include "game/scenes/PlaceholderColoring.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/common/CommonUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Analytics/AnalyticsManager.h"
#include "game/dialogs/ExitDialog.h"

namespace game::scenes {

using core::GameManager;
using core::GameSessionData;

void PlaceholderColoring::Start() {
    // With no item the name is "test picture"; collection "Cats" and item "cat1" give "Cats /
    // cat1".
    std::string name = GameSessionData::Item ? GameSessionData::Item->itemName : std::string("test picture");
    std::string title =
        GameSessionData::CollectionName.empty() ? name : GameSessionData::CollectionName + " / " + name;
    if (auto* t = titleText.get()) t->SetText(title);
    engine::Log::Info(std::string(TAG) + "Coloring scene started: " + title);
    // With nothing open the back key shows the exit dialog, whose confirmation runs our back button.
    engine::Ref<PlaceholderColoring> self(this);
    // The callback sits in a static, so it holds a Ref and answers false once this component is
    // gone.
    dialogs::ExitDialog::runSceneBackButton = [self] {
        if (!self) return false;
        self->BackToMenu();
        return true;
    };
    auto* gm = GameManager::Instance.get();
    if (!gm) return;
    gm->config.currentSceneId = 1;
    if (!gm->config.IsFirstPictureOpened()) gm->config.SetFirstPictureOpened();
    if (auto* music = gm->musicManager.get()) music->ChangeMusicForScene(false);
    if (auto* analytics = gm->analytics.get(); analytics && GameSessionData::Item)
        analytics->LogOnPicOpen(GameSessionData::CollectionId, GameSessionData::Item->itemName);
    if (auto* ui = gm->uiManager.get()) ui->HideTransitionImage({});
}

void PlaceholderColoring::OnDestroy() { dialogs::ExitDialog::runSceneBackButton = nullptr; }

void PlaceholderColoring::BackToMenu() {
    auto* gm = GameManager::Instance.get();
    // The flag is set after this check and not reset, so a repeated back press cannot start a
    // second load.
    if (leaving_ || !gm) return;
    leaving_ = true;
    std::string menu = gm->config.scenesConfig.menuScene;
    auto load = [menu] { engine::App::Get().scenes().LoadSceneAsync(menu, engine::LoadSceneMode::Single); };
    if (auto* ui = gm->uiManager.get()) {
        ui->HideDialogs();
        ui->AnimateTransitionAndDoAction(false, load);
    } else {
        load();
    }
}

}  // namespace game::scenes
