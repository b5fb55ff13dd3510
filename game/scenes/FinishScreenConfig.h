#pragma once
// Layout of the finish screen and the colouring scene's done button, read from "FinishScreenConfig"
// (canvas units of the finish canvas, colours "#RRGGBB" or "#RRGGBBAA", texts as localisation terms).
// The finish canvas matches its reference height, so the panels' stops hold on every screen.
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Fields.h"

namespace game::scenes {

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
    float nextItemSize = 150;
    float nextItemSpacing = 24;
    int nextFontSize = 34;
    std::string nextItemColor = "#F6F1E9";
    // The mark of a next picture that needs a rewarded video (top right of its item).
    float nextAdIconSize = 52;
    std::string nextAdIconColor = "#F2A541";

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

    VELMO_FIELDS(FinishScreenConfig, referenceResolution, matchWidthOrHeight, sortingOrder, backgroundColor,
                 textColor, finishTextureSize, pictureSize, framePadding, frameColor, middlePanelHeight,
                 middlePanelStartY, playButtonSize, playButtonColor, shineWidth, shineColor, topBarHeight,
                 titleFontSize, titleTerm, bottomPanelHeight, bottomPanelColor, buttonWidth, buttonHeight,
                 buttonSpacing, buttonFontSize, buttonColor, accentColor, buttonTextColor, nextItemSize,
                 nextItemSpacing, nextFontSize, nextItemColor, nextAdIconSize, nextAdIconColor, toastWidth, toastHeight, toastFontSize, toastColor,
                 toastSuccessColor, toastFailedColor, shareImageSize, doneButtonSize, doneButtonPosition,
                 doneFontSize, doneButtonColor)
};

}  // namespace game::scenes
