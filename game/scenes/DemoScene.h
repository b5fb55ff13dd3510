#pragma once
// A small scene that shows the engine at work: a picture from the built-in content, whose regions
// fade to a new colour when tapped, under a camera that pans with one finger and zooms with two
// fingers or the wheel; and a second scene with the interface widgets.
#include <string>

namespace engine {
class SceneManager;
}

namespace game::scenes {

inline constexpr const char* kDemoSceneName = "Demo";
inline constexpr const char* kUiDemoSceneName = "UiDemo";

void RegisterDemoScene(engine::SceneManager& scenes);

}  // namespace game::scenes
