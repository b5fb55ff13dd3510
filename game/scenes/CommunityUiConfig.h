#pragma once
// Editor values of the community windows, read from "CommunityUiConfig": the menu's community
// dialog, the finish screen's community panel with its rules screen, the publish bubble, and the
// gallery cell and toast both dialogs share.
#include <string>

#include "engine/core/Math.h"

namespace game::scenes {

struct CommunityUiConfig {
    std::string backdropColor = "#000000B3";
    std::string panelColor = "#FFFFFF";
    std::string textColor = "#264653";
    std::string mutedTextColor = "#6B705C";
    std::string accentColor = "#2A9D8F";
    std::string secondaryColor = "#E9C46A";
    std::string buttonTextColor = "#FFFFFF";
    std::string overlayColor = "#E3DED3";
    std::string cellColor = "#F4EFE6";
    std::string badgeColor = "#E76F51";
    int titleFontSize = 52;
    int fontSize = 38;
    int smallFontSize = 28;
    float buttonHeight = 110;
    float closeSize = 96;

    // The menu dialog (menu canvas units).
    engine::Vec2 menuPanelSize{980, 1560};
    float menuMainImageSize = 720;
    float menuCellSize = 240;
    // The finish panel (finish canvas units).
    engine::Vec2 finishPanelSize{1000, 1720};
    float finishMainImageSize = 760;
    float finishCellSize = 260;
    float cellSpacing = 24;
    float cellBorder = 6;

    // The finish screen's community and publish buttons, above the picture on its left.
    engine::Vec2 finishButtonSize{260, 110};
    std::string finishButtonColor = "#2A9D8F";
    float bubbleTweenTime = 0.2f;
    int necessaryProgressToPublish = 50;

    std::string toastColor = "#22223BE6";
    std::string toastSuccessColor = "#9BE58A";
    std::string toastFailedColor = "#FF8FA3";
    engine::Vec2 toastSize{760, 120};

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
