#include "game/scenes/PlaceholderColoring.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/common/CommonUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"

namespace game::scenes {

using core::GameManager;
using core::GameSessionData;

void PlaceholderColoring::Start() {
    std::string name = GameSessionData::Item ? GameSessionData::Item->itemName : std::string("test picture");
    std::string title =
        GameSessionData::CollectionName.empty() ? name : GameSessionData::CollectionName + " / " + name;
    if (auto* t = titleText.get()) t->SetText(title);
    engine::Log::Info(std::string(TAG) + "Coloring scene started: " + title);
    auto* gm = GameManager::Instance.get();
    if (!gm) return;
    gm->config.currentSceneId = 1;
    if (auto* ui = gm->uiManager.get()) ui->HideTransitionImage({});
}

void PlaceholderColoring::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Back)) BackToMenu();
}

void PlaceholderColoring::BackToMenu() {
    auto* gm = GameManager::Instance.get();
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
