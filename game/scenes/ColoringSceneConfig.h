#pragma once
// Editor values of the colouring scene, read from "ColoringSceneConfig".
#include <string>

#include "engine/core/Math.h"

namespace game::scenes {

// One fill's paint splash, in the splash's own units (the pool scales it by the zoom).
struct ColoringSceneSplash {
    int burstCount = 18;
    float lifeMin = 1.0f, lifeMax = 2.0f;
    float speedMin = 4.0f, speedMax = 13.0f;
    float gravity = 10.0f;
    float drag = 1.8f;
    float sizeMin = 1.2f, sizeMax = 2.8f;
    float endSize = 0.3f;
    float fadePower = 1.5f;
    float softness = 0.45f;
    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

struct ColoringSceneConfig {
    int testCollectionId = 1;
    std::string testAssetName = "1_color";

    engine::Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;

    // Main camera: distance in front of the picture and the colour around it.
    float cameraDepth = -30;
    std::string backgroundColor = "#3D405B";
    // The line art: the plate behind the regions.
    std::string plateColor = "#232323";
    float plateDepth = 1;
    int plateLayer = 8;
    float tapPickOffset = 0.11f;

    // Paint splashes: drawn in front of the fills (smaller depth is nearer the camera).
    ColoringSceneSplash splash;
    float splashDepth = -5;
    int splashPoolCapacity = 12;
    float splashScale = 0.2f;

    // The back button at the top left.
    std::string backText = "Back";
    float backWidth = 120;
    float backHeight = 52;
    float backMargin = 10;
    int backFontSize = 24;
    std::string backColor = "#4A4E69E0";
    std::string backTextColor = "#FFFFFF";

    // The zoom-out button, at the right just above the bottom panel; shown while zoomed in.
    std::string zoomOutTerm = "Coloring/ZoomOut";
    float zoomOutWidth = 150;
    float zoomOutHeight = 52;
    float zoomOutMargin = 12;
    std::string zoomOutColor = "#4A4E69E0";

    // The first-zoom tutorial overlay.
    std::string tutorialText = "Pinch with two fingers to move and zoom";
    std::string tutorialButtonText = "Got it";
    std::string tutorialDim = "#000000A0";
    std::string tutorialTextColor = "#FFFFFF";
    int tutorialFontSize = 34;
    float tutorialButtonWidth = 220;
    float tutorialButtonHeight = 72;

    float dissolveTweenTime = 0.3f;
    float reproduceLayerDuration = 0.3f;
    float showingFinalScreenTime = 1.0f;
    // Fill shader looks: the soft edge of the spreading fill (UV) and pattern repeats per picture side.
    float dissolveEdge = 0.015f;
    float textureTiling = 12;

    int previewSize = 512;
    std::string previewBackground = "#FFFFFF";

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
