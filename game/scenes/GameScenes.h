#pragma once
// Registers the game's scene builders under the ScenesConfig names: the start scene, the menu and the
// colouring scene, each unless a builder of that name was registered first.
#include <string>

namespace engine {
class SceneManager;
}

namespace game::scenes {

class GameScenes {
public:
    static void Register(engine::SceneManager& scenes);
    // The start scene's name from the configuration.
    static std::string StartSceneName();
};

}  // namespace game::scenes
