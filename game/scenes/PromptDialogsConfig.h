#pragma once
// Layout of the rate-us dialog and the feedback and short-video prompts ("PromptDialogsConfig").
// Sizes are in units of a 1080-wide screen, like the other app dialogs (AppDialogsConfig gives the
// shared colours, button sizes and scale).
#include <string>
#include <vector>

namespace game::scenes {

struct PromptCard {
    std::string color = "#FF8FA3FF";
    int shows = 10000;
    int likes = 1200;
    static inline auto Fields();  // in game/scenes/PromptDialogsConfig.cpp
};

struct PromptDialogsConfig {
    float rateUsHeight = 760;
    int starCount = 5;
    int starFontSize = 120;
    float starSpacing = 150;
    std::string starColor = "#D5D8E0FF";
    std::string starFilledColor = "#FFC233FF";
    std::string starGlyph = "\u2605";
    float closeSize = 90;

    float feedbackHeight = 860;
    std::string feedbackAccent = "#3D8BFFFF";

    float tikTokHeight = 1200;
    float cardWidth = 240;
    float cardHeight = 400;
    float cardSpacing = 270;
    int counterFontSize = 34;
    std::string counterColor = "#FFFFFFFF";
    std::string tikTokAccent = "#FE2C55FF";
    std::vector<PromptCard> cards = {{"#FF8FA3FF", 10000, 1200}, {"#7FC8F8FF", 254000, 31000}, {"#9BE58AFF", 1200000, 98000}};

    static inline auto Fields();  // in game/scenes/PromptDialogsConfig.cpp

    bool LoadAssets();
};

}  // namespace game::scenes
