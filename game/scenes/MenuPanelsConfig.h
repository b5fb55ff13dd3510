#pragma once
// Editor values of the menu's top band (promo carousel, profile and settings buttons, tab bar)
// and of its profile and settings screens, read from "MenuPanelsConfig".
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game::scenes {

// One page template of the promo carousel. type: "Main", "Rate", "Recommend" or "Social".
struct PromoPageConfig {
    std::string type = "Main";
    std::string title;
    std::string text;
    std::string color = "#2A9D8F";
    std::string textColor = "#FFFFFF";
    std::string buttonText;
    std::string googlePlayAppId;
    std::string instagramUrl;
    std::string tikTokUrl;
    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

struct MenuPanelsConfig {
    // Canvas match on tablets (phones match width).
    float whMatch = 1;
    // Tablets move the corner buttons in by this much.
    float tabletSideOffset = 60;

    // Promo band under the header; tablets take MenuSizesConfig's extra offset off its height.
    float promoHeight = 460;
    float promoMargin = 24;
    float timeToAutoScrollPages = 5;
    int promoTitleFontSize = 48;
    // The title's size on a band too short to put it under the corner buttons: it goes between them.
    int promoTitleFontSizeShort = 38;
    int promoTextFontSize = 30;
    int promoButtonFontSize = 30;
    engine::Vec2 promoButtonSize{300, 84};
    std::string promoButtonColor = "#FFFFFF";
    std::string promoButtonTextColor = "#264653";
    float dotSize = 16;
    float dotSpacing = 14;
    std::string dotColor = "#FFFFFF66";
    std::string dotOnColor = "#FFFFFF";
    std::vector<PromoPageConfig> promoPages;

    // Profile and settings buttons on the promo band.
    engine::Vec2 cornerButtonSize{200, 72};
    int cornerButtonFontSize = 28;
    std::string cornerButtonColor = "#00000040";
    std::string cornerButtonTextColor = "#FFFFFF";
    std::string profileButtonText = "Profile";
    std::string settingsButtonText = "Settings";

    // Tab bar over the pager.
    float tabsHeight = 100;
    std::vector<std::string> tabTitles{"All", "My gallery", "Community", "Offline"};
    int tabFontSize = 32;
    std::string tabsColor = "#FFFFFF";
    std::string tabActiveColor = "#264653";
    std::string tabInactiveColor = "#9A9A9A";
    float tabUnderline = 6;
    float pointerSize = 22;
    std::string pointerColor = "#E76F51";
    float scrollbarHeight = 8;
    std::string scrollbarColor = "#E3DED3";
    std::string scrollbarHandleColor = "#2A9D8F";

    // Profile screen.
    std::string profileBackground = "#F4EFE6";
    float profileBarHeight = 150;
    std::string profileTitle = "Profile";
    std::string backText = "Back";
    std::string shareText = "Share";
    float avatarSize = 240;
    std::string avatarFrameColor = "#FFFFFF";
    std::string defaultAvatarColor = "#E9C46A";
    std::string chooseAvatarText = "Change";
    int nameFontSize = 52;
    std::string namePlaceholder = "Tap to enter your name";
    std::string nameColor = "#264653";
    std::string nameRenameColor = "#2A9D8F";
    std::string placeholderColor = "#9A9A9A";
    std::string likesLabel = "Likes received: ";
    int likesFontSize = 34;
    std::string likesColor = "#E76F51";
    std::vector<std::string> profileTabTitles{"My gallery", "My publications"};
    float galleryCellSize = 310;
    float galleryCellSpacing = 24;
    int galleryColumns = 3;
    std::string galleryCellColor = "#FFFFFF";
    std::string galleryEmptyText = "Pictures you colour appear here.";
    std::string publicationsEmptyText = "Pictures you publish appear here.";
    std::string avatarSelectorTitle = "Choose your avatar";
    std::string avatarSelectorEmptyText = "Colour a picture first: its preview can be your avatar.";
    std::string closeText = "Close";

    // Settings panel.
    std::string backdropColor = "#00000099";
    engine::Vec2 settingsSize{900, 1080};
    std::string settingsColor = "#FFFFFF";
    std::string settingsTitle = "Settings";
    int settingsFontSize = 38;
    std::vector<std::string> settingNames{"Music", "Sound", "Notifications",
                                          "Move the picture with one finger"};
    engine::Vec2 switchSize{200, 90};
    float knobSize = 76;
    std::string trackColor = "#B8B8B8";
    std::string switchOnColor = "#2A9D8F";
    std::string knobColor = "#FFFFFF";
    std::string switchTextOn = "ON";
    std::string switchTextOff = "OFF";
    std::string switchTextColor = "#FFFFFF";
    std::string privacyText = "Privacy policy";
    std::string linkColor = "#2A9D8F";
    std::string doneText = "Done";
    std::string buttonColor = "#2A9D8F";
    std::string buttonTextColor = "#FFFFFF";
    engine::Vec2 buttonSize{320, 96};

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
