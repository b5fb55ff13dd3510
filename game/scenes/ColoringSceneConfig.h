#pragma once
// Editor values of the colouring scene, read from "ColoringSceneConfig".
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Fields.h"

namespace game::scenes {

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

    float dissolveTweenTime = 0.3f;
    float reproduceLayerDuration = 0.3f;
    float showingFinalScreenTime = 1.0f;
    // Fill shader looks: the soft edge of the spreading fill (UV) and pattern repeats per picture side.
    float dissolveEdge = 0.015f;
    float textureTiling = 12;

    int previewSize = 512;
    std::string previewBackground = "#FFFFFF";

    VELMO_FIELDS(ColoringSceneConfig, testCollectionId, testAssetName, referenceResolution, matchWidthOrHeight,
                 cameraDepth, backgroundColor, plateColor, plateDepth, plateLayer, tapPickOffset,
                 dissolveTweenTime, reproduceLayerDuration, showingFinalScreenTime, dissolveEdge,
                 textureTiling, previewSize, previewBackground)
};

}  // namespace game::scenes
