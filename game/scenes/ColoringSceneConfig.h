#pragma once
// Editor values of the colouring scene, read from "ColoringSceneConfig".
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Fields.h"

namespace game::scenes {

struct ColoringScenePattern {
    std::string name;
    std::string kind = "stripes";  // "stripes", "dots" or "checker"
    std::string colorA = "#FFFFFF";
    std::string colorB = "#000000";
    int size = 32;
    VELMO_FIELDS(ColoringScenePattern, name, kind, colorA, colorB, size)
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

    float dissolveTweenTime = 0.3f;
    float reproduceLayerDuration = 0.3f;
    float showingFinalScreenTime = 1.0f;
    // Fill shader looks: the soft edge of the spreading fill (UV) and pattern repeats per picture side.
    float dissolveEdge = 0.015f;
    float textureTiling = 12;

    int previewSize = 512;
    std::string previewBackground = "#FFFFFF";

    // Development palette: plain colours "#RRGGBB", gradients "#RRGGBB>#RRGGBB", then patterns.
    std::vector<std::string> colors;
    std::vector<ColoringScenePattern> patterns;
    float panelHeight = 220;
    std::string panelColor = "#22223B";
    float swatchSize = 50;
    float swatchSpacing = 8;
    std::string selectionColor = "#FFFFFF";
    std::string undoText = "Undo";
    float undoWidth = 150;
    float undoHeight = 64;
    int undoFontSize = 28;
    std::string undoColor = "#4A4E69";
    std::string undoTextColor = "#FFFFFF";
    // Tool buttons left of the undo button: labels of Fill, Brush and Erase, and the brush size.
    std::vector<std::string> toolTexts{"Fill", "Brush", "Eraser"};
    float toolWidth = 120;
    std::string toolActiveColor = "#9A8C98";
    float brushSize = 0.07f;

    VELMO_FIELDS(ColoringSceneConfig, testCollectionId, testAssetName, referenceResolution, matchWidthOrHeight,
                 cameraDepth, backgroundColor, plateColor, plateDepth, plateLayer, tapPickOffset,
                 dissolveTweenTime, reproduceLayerDuration, showingFinalScreenTime, dissolveEdge,
                 textureTiling, previewSize, previewBackground, colors, patterns, panelHeight, panelColor, swatchSize,
                 swatchSpacing, selectionColor, undoText, undoWidth, undoHeight, undoFontSize, undoColor, undoTextColor,
                 toolTexts, toolWidth, toolActiveColor, brushSize)
};

}  // namespace game::scenes
