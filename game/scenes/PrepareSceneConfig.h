#pragma once
// Editor values of the preparation tool's window, read from "PrepareSceneConfig".
#include <string>

#include "engine/core/Math.h"

namespace game::scenes {

struct PrepareSceneConfig {
    std::string windowTitle = "velmodorsel-prepare";
    engine::Vec2 referenceResolution{1024, 768};
    float matchWidthOrHeight = 0.5f;

    // The scene camera stays put; the picture is framed with this much room around it. The plate,
    // the fronts and the rig's steps are the tool scene's ("PreprocessingSceneConfig").
    float cameraDepth = -30;
    float pictureMargin = 1.06f;
    std::string backgroundColor = "#3D405B";

    // The colour a highlighted front mixes toward.
    std::string highlightColor = "#D9D9D9";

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

    // The inset that shows the preview rig's camera live.
    float previewInsetSize = 180;

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
