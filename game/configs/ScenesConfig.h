#pragma once
#include <string>

namespace game::configs {

// Scene names, read from "ScenesConfig".
struct ScenesConfig {
    bool hasTutorial = false;
    std::string startScene = "Start";
    std::string menuScene = "Menu";
    std::string coloringScene = "Coloring";
    std::string tutorialScene = "Tutorial";

    static inline auto Fields();  // in game/configs/GameConfig.cpp
};

}  // namespace game::configs
