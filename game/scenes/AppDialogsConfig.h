#pragma once
// Layout values of the app-wide dialogs ("AppDialogsConfig").
#include <string>

namespace game::scenes {

struct AppDialogsConfig {
    std::string backdropColor = "#000000FF";
    std::string panelColor = "#FFFFFFFF";
    std::string textColor = "#333344FF";
    std::string buttonColor = "#3D8BFFFF";
    std::string secondaryButtonColor = "#B8BCC6FF";
    std::string buttonTextColor = "#FFFFFFFF";
    std::string progressBackColor = "#E4E6EBFF";
    std::string progressFillColor = "#3D8BFFFF";
    float panelWidth = 900;
    float panelHeight = 700;
    // The not-loaded dialog in the menu's offline tab (the standard height is fixed).
    float offlinePopupHeight = 1100;
    float buttonWidth = 340;
    float buttonHeight = 130;
    int fontSize = 44;
    int buttonFontSize = 40;
    float progressWidth = 700;
    float progressHeight = 48;
    // From the panel's centre line to each of a pair of buttons (or the save dialog's previews).
    float buttonSpacing = 20;
    // The panel's width less a message's width.
    float textMargin = 80;
    // The download dialog: title and percent boxes, the close button and its centre's distance
    // from the panel's top right corner.
    float titleHeight = 120;
    float percentWidth = 300;
    float percentHeight = 80;
    float closeSize = 90;
    float closeInset = 60;
    // The not-loaded dialog's texts.
    float notLoadedTextHeight = 400;
    float notLoadedTextY = 120;
    // The save dialog: the panel's width less both previews', and the title's gap above them.
    float previewMargin = 120;
    float previewTitleGap = 60;
    // The sizes above are in units of a 1080-wide screen; panels are scaled into the canvas by this.
    float layoutScale = 0.6667f;

    static inline auto Fields();  // in game/scenes/AppDialogsConfig.cpp

    bool LoadAssets();
};

}  // namespace game::scenes
