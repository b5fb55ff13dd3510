#pragma once
// Layout of the finish screen and the colouring scene's done button, read from "FinishScreenConfig"
// (canvas units of the finish canvas, colours "#RRGGBB" or "#RRGGBBAA", texts as localisation terms).
// The finish canvas matches its reference height, so the panels' stops hold on every screen.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game::scenes {

// One burst of confetti: where it starts (world units from the centre of the confetti view, which
// is confettiViewSize high) and its colour.
struct FinishConfettiBurst {
    engine::Vec2 position;
    std::string color = "#FFFFFF";
    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

struct FinishScreenConfig {
    engine::Vec2 referenceResolution{1080, 2340};
    float matchWidthOrHeight = 1;
    int sortingOrder = 5;
    std::string backgroundColor = "#F6F1E9";
    std::string textColor = "#22223B";

    // The finished picture: the camera's texture and its frame; the middle panel starts centred and
    // moves up when the replay ends.
    int finishTextureSize = 1024;
    float pictureSize = 960;
    float framePadding = 16;
    std::string frameColor = "#FFFFFF";
    float middlePanelHeight = 1200;
    float middlePanelStartY = -1170;
    float playButtonSize = 200;
    std::string playButtonColor = "#F2A541";

    // The shine: a slanted light band that sweeps over the picture.
    float shineWidth = 140;
    std::string shineColor = "#FFFFFF99";

    // The top bar: back to colouring, the title, the share button.
    float topBarHeight = 220;
    int titleFontSize = 64;
    std::string titleTerm = "Finish/Title";

    // The bottom panel: the save and share buttons, then the next pictures.
    float bottomPanelHeight = 900;
    std::string bottomPanelColor = "#22223B";
    float buttonWidth = 280;
    float buttonHeight = 110;
    float buttonSpacing = 20;
    int buttonFontSize = 40;
    std::string buttonColor = "#4A4E69";
    std::string accentColor = "#F2A541";
    std::string buttonTextColor = "#FFFFFF";
    // The next pictures' panel: below the buttons, pulled up to the top bar. Phones lay the pictures
    // out in nextColumns columns of nextItemSize cells; tablets fit three square columns to the width.
    float nextPanelMargin = 40;
    float nextPanelHeight = 840;
    std::string nextPanelColor = "#2E2E4F";
    float nextHeaderHeight = 120;
    engine::Vec2 nextArrowSize{120, 14};
    std::string nextArrowColor = "#F6F1E9";
    int nextColumns = 3;
    float nextGridPadding = 40;
    float nextItemSize = 300;
    float nextItemSpacing = 30;
    int nextFontSize = 34;
    std::string nextItemColor = "#F6F1E9";
    // The cover and the spinning ring of a thumbnail still loading.
    std::string nextOverlayColor = "#E4DED3";
    float loadingCircleSize = 90;
    float loadingCircleThickness = 10;
    std::string loadingCircleColor = "#4A4E69";
    double loadingCircleTurnSeconds = 1;
    // The mark of a next picture that needs a rewarded video (top right of its item).
    float nextAdIconSize = 52;
    std::string nextAdIconColor = "#F2A541";

    // Confetti over the whole screen, drawn into a texture of confettiTextureHeight pixels high (the
    // screen's shape) by a camera of its own on confettiLayer, far from the picture at confettiWorldX.
    int confettiTextureHeight = 800;
    int confettiLayer = 20;
    float confettiWorldX = 1000;
    float confettiViewSize = 20;
    int confettiBurstCount = 40;
    float confettiLifeMin = 1.6f, confettiLifeMax = 3.2f;
    float confettiSpeedMin = 5, confettiSpeedMax = 14;
    float confettiGravity = 9;
    float confettiDrag = 1.2f;
    float confettiSizeMin = 0.25f, confettiSizeMax = 0.55f;
    float confettiEndSize = 0.6f;
    float confettiFadePower = 2.5f;
    float confettiSoftness = 0.2f;
    std::vector<FinishConfettiBurst> confetti;

    // The save toast.
    float toastWidth = 760;
    float toastHeight = 120;
    int toastFontSize = 40;
    std::string toastColor = "#22223BE6";
    std::string toastSuccessColor = "#9BE58A";
    std::string toastFailedColor = "#FF8FA3";

    // The share image's side, and the done button of the colouring canvas (its units, top right).
    int shareImageSize = 2048;
    engine::Vec2 doneButtonSize{130, 44};
    engine::Vec2 doneButtonPosition{-75, -25};
    int doneFontSize = 26;
    std::string doneButtonColor = "#F2A541";

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
