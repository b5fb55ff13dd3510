#pragma once
// The start scene: the persistent app object (GameManager with every app-wide part) and its
// canvas with the transition overlay and the splash.
namespace engine {
class Scene;
}

namespace game::scenes {

class StartScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game::scenes
