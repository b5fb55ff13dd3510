/*
 * Ties scene names from the configuration to the functions that build those scenes, reading the
 * configuration afresh on each call.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Config.h"
#include "engine/ui/Canvas.h"
#include "game/configs/ScenesConfig.h"
#include "game/scenes/ColoringScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/StartScene.h"

namespace game::scenes {

namespace {

configs::ScenesConfig ReadScenes() {
    configs::ScenesConfig names;
    engine::Config::Read("ScenesConfig", names);
    return names;
}

}  // namespace

void GameScenes::Register(engine::SceneManager& scenes) {
    auto names = ReadScenes();
    scenes.RegisterBuilder(names.startScene, &StartScene::Build);
    // An earlier builder under this name is left in place, so a caller with its own version must
    // register it before calling Register.
    if (!scenes.HasBuilder(names.coloringScene)) scenes.RegisterBuilder(names.coloringScene, &ColoringScene::Build);
    // The lambda narrows MenuScene::Build to a callback that takes the scene and returns nothing.
    if (!scenes.HasBuilder(names.menuScene))
        scenes.RegisterBuilder(names.menuScene, [](engine::Scene& scene) { MenuScene::Build(scene); });
}

std::string GameScenes::StartSceneName() {
    return ReadScenes().startScene;
}

}  // namespace game::scenes
