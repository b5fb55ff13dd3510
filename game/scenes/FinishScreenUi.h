#pragma once
// Builds the colouring scene's finish screen from "FinishScreenConfig": the finished picture on the
// finish camera's texture, the top bar, the bottom panel with the save and share buttons and the
// next pictures, the save toast; and the done button on the colouring canvas.
#include <functional>

#include "game/scenes/FinishScreenConfig.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine
namespace game::coloring {
class FinishScreenManager;
}  // namespace game::coloring

namespace game::scenes {

class FinishScreenUi {
public:
    // The screen, inactive until a finish shows it; camera renders the picture for it.
    static coloring::FinishScreenManager* Build(const FinishScreenConfig& cfg, engine::Camera* camera);
    // The done button on the colouring canvas; onDone runs on a click.
    static engine::Node* BuildDoneButton(const FinishScreenConfig& cfg, engine::Node* canvas,
                                         std::function<void()> onDone);
};

}  // namespace game::scenes
