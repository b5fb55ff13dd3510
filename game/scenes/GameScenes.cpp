#include "game/scenes/GameScenes.h"

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Config.h"
#include "engine/ui/Canvas.h"
#include "game/configs/ScenesConfig.h"
#include "game/scenes/ColoringScene.h"
#include "game/scenes/PlaceholderMenu.h"
#include "game/scenes/PlaceholderScenesConfig.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/StartScene.h"

namespace game::scenes {

namespace {

configs::ScenesConfig ReadScenes() {
    configs::ScenesConfig names;
    engine::Config::Read("ScenesConfig", names);
    return names;
}

PlaceholderScenesConfig ReadLook() {
    PlaceholderScenesConfig look;
    engine::Config::Read("PlaceholderScenesConfig", look);
    return look;
}

void BuildMenu(engine::Scene&) {
    auto look = ReadLook();
    engine::ConstructionScope scope;
    auto* canvas =
        SceneUi::CreateCanvas("MenuCanvas", nullptr, look.referenceResolution, look.matchWidthOrHeight, 0);
    auto* n = canvas->node();
    auto color = SceneUi::ParseColor(look.textColor);
    SceneUi::CreatePanel("Background", n, SceneUi::ParseColor(look.menuBackground));
    SceneUi::CreateLabel("Title", n, look.menuTitle, look.titleFontSize, color, 120, 100, true);
    auto* counts = SceneUi::CreateLabel("Counts", n, "", look.textFontSize, color, 20, 60);
    SceneUi::CreateLabel("Hint", n, look.menuHint, look.textFontSize, color, -60, 60);
    auto* menu = n->AddComponent<PlaceholderMenu>();
    menu->countsText = counts;
    menu->countsPattern = look.menuCounts;
}

}  // namespace

void GameScenes::Register(engine::SceneManager& scenes) {
    auto names = ReadScenes();
    scenes.RegisterBuilder(names.startScene, &StartScene::Build);
    if (!scenes.HasBuilder(names.coloringScene)) scenes.RegisterBuilder(names.coloringScene, &ColoringScene::Build);
    // The menu's stand-in only where no real builder was registered first.
    if (!scenes.HasBuilder(names.menuScene)) scenes.RegisterBuilder(names.menuScene, &BuildMenu);
}

std::string GameScenes::StartSceneName() {
    return ReadScenes().startScene;
}

}  // namespace game::scenes
