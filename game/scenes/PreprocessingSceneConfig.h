#pragma once
// Editor values of the preparation tool's scene, read from "PreprocessingSceneConfig". The plate and
// the preview's size and background come from the colouring scene's values, so a preview made by
// the tool looks like one the game makes.
#include <string>

#include "engine/core/Math.h"

namespace game::scenes {

struct PreprocessingSceneConfig {
    // The preview rig's hold buttons: world units and orthographic size a frame.
    float moveStep = 0.01f;
    float zoomStep = 0.01f;
    // A zoom-in held long enough stops here instead of reaching an empty view.
    float minOrthographicSize = 0.01f;
    engine::Vec3 resetPosition{0, 0, -20};
    float resetOrthographicSize = 5;
    // The front meshes' pattern scale and the fill's soft edge.
    float patternScale = 1;
    float dissolveEdge = 0.015f;
    // Number labels: cloned from a 1 x 1 template (so a saved box width is the label's scale); the em
    // is this share of the box height.
    float labelFontScale = 0.9f;
    bool labelBold = true;
    // A light halo round the digits, as a share of their pixel size, so they read on any fill.
    float labelOutlineShare = 0.07f;
    std::string labelOutlineColor = "#FFFFFFB4";

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
