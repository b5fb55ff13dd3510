#pragma once
// The preparation tool's window: the tool's scene (the picture with its fronts over the line-art
// plate, the number labels, the preview rig) under a fixed camera, the preview shown live in an
// inset, and the bottom panel with the palette strip and the "from", "to" and "black #" fields
// with their Swap and Black buttons. Layout and looks come from "PrepareSceneConfig". The tool's
// controller is made before the scene and handed in; the scene attaches its view to it and runs
// its Init.
#include "engine/core/Ref.h"
#include "game/scenes/PreprocessingScene.h"

namespace engine {
class Camera;
class Node;
class Scene;
class VectorRenderer;
}  // namespace engine
namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui
namespace game::prep {
class ByNumbersFrontMeshesManager;
class ByNumbersUiManager;
class NumbersManager;
class PreprocessingKeys;
class PreprocessingManager;
}  // namespace game::prep

namespace game::scenes {

struct PrepareSceneConfig;

class PrepareScene {
public:
    static constexpr const char* kName = "PrepareScene";

    struct Built {
        PreprocessingScene::Built parts;  // picture, plate, fronts, labels, preview rig
        engine::Camera* camera = nullptr;
        engine::Camera* previewCamera = nullptr;
        engine::VectorRenderer* picture = nullptr;
        prep::ByNumbersFrontMeshesManager* fronts = nullptr;
        prep::NumbersManager* numbers = nullptr;
        prep::ByNumbersUiManager* strip = nullptr;
        prep::PreprocessingKeys* keys = nullptr;
        engine::ui::InputField* fromField = nullptr;
        engine::ui::InputField* toField = nullptr;
        engine::ui::InputField* blackField = nullptr;
        engine::ui::Button* swapButton = nullptr;
        engine::ui::Button* blackButton = nullptr;
        engine::ui::Text* status = nullptr;
    };

    // Builds the scene around tool (whose numbers data is loaded) and runs tool.Init(); options size
    // the preview as the preview command would.
    static Built Build(engine::Scene& scene, prep::PreprocessingManager& tool, const PrepareSceneConfig& cfg,
                       const PreprocessingScene::Options& options = {});
};

}  // namespace game::scenes
