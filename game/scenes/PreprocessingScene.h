#pragma once
// The preparation tool's scene around one picture: the picture (its layers white through the colour
// modifier), the back plate whose gaps are the line art, the by-numbers fronts and number labels,
// and the preview rig with its camera and render target. Build attaches it to the controller.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
class VectorRenderer;
}  // namespace engine
namespace game::geometry {
class SVGLayersColorsModifier;
}
namespace game::prep {
class ByNumbersFrontMeshesManager;
class NumbersManager;
class PreprocessingManager;
class PreprocessingPreviewManager;
class PreprocessingSurroundManager;
}  // namespace game::prep

namespace game::scenes {

class PreprocessingScene {
public:
    struct Options {
        int previewWidth = 0, previewHeight = 0;  // 0: the colouring scene's preview size
        std::string background;                   // "": the colouring scene's preview background
    };
    struct Built {
        engine::VectorRenderer* picture = nullptr;
        geometry::SVGLayersColorsModifier* colors = nullptr;
        engine::Node* frontsRoot = nullptr;
        prep::ByNumbersFrontMeshesManager* fronts = nullptr;
        prep::NumbersManager* numbers = nullptr;
        prep::PreprocessingPreviewManager* preview = nullptr;
        prep::PreprocessingSurroundManager* surround = nullptr;
    };
    // Builds the objects under the current scene and attaches them to tool (before its Init).
    static Built Build(prep::PreprocessingManager& tool, const Options& options);
};

}  // namespace game::scenes
