/*
 * Plain settings with a default for each value, plus one list that names the members for reading.
 */
#pragma once
// Editor values of the stand-in menu scene, read from "PlaceholderScenesConfig".
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Fields.h"

namespace game::scenes {

struct PlaceholderScenesConfig {
    engine::Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;
    int titleFontSize = 56;
    int textFontSize = 28;
    std::string textColor = "#FFFFFF";

    std::string menuBackground = "#264653";
    std::string menuTitle = "Velmo Dorsel";
    // "{0}" categories, "{1}" pictures.
    std::string menuCounts = "{0} categories, {1} pictures";
    std::string menuHint = "Tap or press Enter to open a picture";

    // The list names each member above. A new member needs an entry here as well, since nothing
    // adds it to the list by itself.
    VELMO_FIELDS(PlaceholderScenesConfig, referenceResolution, matchWidthOrHeight, titleFontSize,
                 textFontSize, textColor, menuBackground, menuTitle, menuCounts, menuHint)
};

}  // namespace game::scenes
