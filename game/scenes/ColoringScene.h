#pragma once
// The colouring scene: the picture with its fill and paint meshes over the line-art plate, the
// main camera, the off-screen preview camera, the scene controller and its managers, and the
// palette panel. Layout and looks come from "ColoringSceneConfig".
namespace engine {
class Scene;
}

namespace game::scenes {

class ColoringScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game::scenes
