#pragma once
// Editor values of the preparation tool's window, read from "PrepareSceneConfig".
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Fields.h"

namespace game::scenes {

struct PrepareSceneConfig {
    std::string windowTitle = "velmodorsel-prepare";
    engine::Vec2 referenceResolution{1024, 768};
    float matchWidthOrHeight = 0.5f;

    // The scene camera stays put; the picture is framed with this much room around it.
    float cameraDepth = -30;
    float pictureMargin = 1.06f;
    std::string backgroundColor = "#3D405B";
    std::string plateColor = "#232323";
    float plateDepth = 1;

    // Number labels: a 1 x 1 box (so a saved box width is the label's scale), the em as a share of
    // the box height, and the default colour of ColoringConsts.
    float labelFontScale = 0.9f;
    bool labelBold = true;

    // Fronts: the highlight's soft edge and its colour.
    float dissolveEdge = 0.015f;
    std::string highlightColor = "#D9D9D9";
    float patternScale = 1;

    // The bottom panel: share of the screen height, strip and fields.
    float panelHeightShare = 0.25f;
    std::string panelColor = "#22223BF0";
    float stripHeight = 96;
    float stripButtonSize = 72;
    float stripSpacing = 10;
    float stripPadding = 16;
    int numberFontSize = 30;
    int progressFontSize = 15;
    std::string progressColor = "#F2E9E4";
    float selectedMarkerHeight = 6;
    std::string selectedMarkerColor = "#FFD60A";
    float fieldWidth = 86;
    float fieldHeight = 44;
    float buttonWidth = 104;
    float rowSpacing = 12;
    int fieldFontSize = 22;
    std::string fieldColor = "#F2E9E4";
    std::string fieldTextColor = "#22223B";
    std::string buttonColor = "#9A8C98";
    std::string buttonTextColor = "#FFFFFF";
    std::string fromPlaceholder = "from";
    std::string toPlaceholder = "to";
    std::string blackPlaceholder = "black #";
    std::string swapText = "Swap";
    std::string blackText = "Black";
    int statusFontSize = 18;
    std::string statusColor = "#F2E9E4";
    std::string helpText = "S save  R random  F fronts  W white  P preview  arrows/+/-/0 preview camera";

    // The preview rig: its camera's start framing, the steps per frame while a key is held, and the
    // inset that shows it live.
    int previewTextureSize = 256;
    float previewInsetSize = 180;
    float previewStartDepth = -20;
    float previewStartSize = 5;
    float previewMoveStep = 0.01f;
    float previewZoomStep = 0.01f;
    std::string previewBackground = "#FFFFFF";

    VELMO_FIELDS(PrepareSceneConfig, windowTitle, referenceResolution, matchWidthOrHeight, cameraDepth,
                 pictureMargin, backgroundColor, plateColor, plateDepth, labelFontScale, labelBold, dissolveEdge,
                 highlightColor, patternScale, panelHeightShare, panelColor, stripHeight, stripButtonSize,
                 stripSpacing, stripPadding, numberFontSize, progressFontSize, progressColor, selectedMarkerHeight, selectedMarkerColor, fieldWidth,
                 fieldHeight, buttonWidth, rowSpacing, fieldFontSize, fieldColor, fieldTextColor, buttonColor,
                 buttonTextColor, fromPlaceholder, toPlaceholder, blackPlaceholder, swapText, blackText,
                 statusFontSize, statusColor, helpText, previewTextureSize, previewInsetSize, previewStartDepth,
                 previewStartSize, previewMoveStep, previewZoomStep, previewBackground)
};

}  // namespace game::scenes
