#pragma once
// Registers the game's scene builders under the ScenesConfig names: the start scene, the colouring
// scene, and until its own builder lands, a stand-in for the menu.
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
