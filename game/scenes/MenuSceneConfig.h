/*
 * Holds the look of the menu as plain data: numbers for sizes and timings, strings for colours and
 * texts. Each value has a default, so a freshly made object is usable before anything is read into
 * it. Code that reads the values by field goes through Fields(), which is declared here but
 * defined elsewhere.
 */
#pragma once
// Editor values of the menu scene, read from "MenuSceneConfig". Grid cell sizes and side paddings
// come from "MenuSizesConfig" by device class.
#include <string>

#include "engine/core/Math.h"

namespace game::scenes {

// Keep an initializer on new members too: a number without one would be indeterminate in an object
// declared without braces.
struct MenuSceneConfig {
    engine::Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    // Colours are written as "#" and two hex digits each for red, green and blue, with no alpha
    // part: "#F4EFE6" is 244, 239, 230.
    std::string backgroundColor = "#F4EFE6";

    float headerHeight = 150;
    std::string headerColor = "#264653";
    std::string headerTextColor = "#FFFFFF";
    std::string appTitle = "Velmo Dorsel";
    int appTitleFontSize = 56;
    float arrowSize = 110;
    int arrowFontSize = 64;

    float pageTitleHeight = 96;
    int pageTitleFontSize = 44;
    std::string pageTitleColor = "#264653";
    // Shown under the page title: how to move between pages and open a picture.
    std::string pageHint = "Swipe for more categories. Tap a picture to colour it.";
    int pageHintFontSize = 26;
    std::string pageHintColor = "#6B705C";

    int cellsPerRowPhone = 2;
    int cellsPerRowTablet = 3;
    float cellSpacing = 30;
    float topSpacing = 55;
    float myGalleryTopSpacing = 125;
    float bottomPadding = 60;
    float snapSeconds = 0.25f;
    float flickSpeed = 400;

    std::string cellColor = "#FFFFFF";
    std::string overlayColor = "#E3DED3";
    std::string errorColor = "#D9D4CA";
    std::string errorMarkColor = "#B0A99A";
    float cellBorder = 8;
    float badgeHeight = 56;
    int badgeFontSize = 28;
    std::string adBadgeText = "AD";
    std::string adBadgeColor = "#E76F51";
    std::string newBadgeText = "NEW";
    std::string newBadgeColor = "#2A9D8F";
    std::string progressBadgeColor = "#264653";
    std::string yourArtText = "YOU";
    std::string publishedText = "Published";
    std::string badgeTextColor = "#FFFFFF";
    std::string likesColor = "#E9C46A";

    std::string myGalleryEmptyText = "Pictures you colour appear here.";
    std::string communityEmptyText = "The community pictures could not be loaded.";
    int markerFontSize = 34;
    std::string markerColor = "#6B705C";
    std::string refreshText = "New pictures";
    std::string downloadText = "Try again";
    std::string buttonColor = "#2A9D8F";
    std::string buttonTextColor = "#FFFFFF";
    engine::Vec2 buttonSize{360, 96};
    int buttonFontSize = 32;

    // The return type is deduced from the body, so a call compiles only where the definition has
    // been seen first, in the same translation unit.
    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
