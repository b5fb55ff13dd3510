#pragma once
// Layout of the colour selector (its wheel, sliders and buttons), of the button that opens it and
// of the picker's loupe, read from "ColorToolsConfig" (canvas units; colours "#RRGGBB[AA]").
#include <string>

namespace game::scenes {

struct ColorToolsConfig {
    // The open button, in the top bar left of the done button: its size and its top-right corner's
    // inset from the screen's.
    float openSize = 44;
    float openTop = 3;
    float openRight = 160;
    // The dialog's panel.
    float panelWidth = 620;
    float panelHeight = 860;
    std::string panelColor = "#22223B";
    std::string backdropColor = "#000000";
    std::string textColor = "#F2E9E4";
    int titleFontSize = 34;
    // The wheel (its picture is drawn at wheelPictureSize pixels) and its knob.
    float wheelSize = 440;
    int wheelPictureSize = 440;
    float knobSize = 44;
    std::string knobRingColor = "#FFFFFF";
    // The two sliders, saturation above value, and their handles.
    float sliderWidth = 460;
    float sliderHeight = 36;
    float sliderGap = 30;
    float handleSize = 46;
    int labelFontSize = 24;
    // The composed colour and the buttons.
    float finalSize = 80;
    float buttonWidth = 200;
    float buttonHeight = 72;
    int buttonFontSize = 28;
    std::string addColor = "#F4A261";
    std::string closeColor = "#4A4E69";
    std::string buttonTextColor = "#FFFFFF";
    // The loupe: its size, the ring around the colour, and how far above the finger it sits
    // (screen pixels).
    float loupeSize = 110;
    float loupeRing = 8;
    std::string loupeRingColor = "#FFFFFF";
    // A thin dark edge, so the loupe shows on a white picture too.
    float loupeEdge = 3;
    std::string loupeEdgeColor = "#22223B";
    float offsetTap = 50;

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
