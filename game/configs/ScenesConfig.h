#pragma once
#include <string>

#include "engine/platform/Fields.h"

namespace game::configs {

// Scene names, read from "ScenesConfig".
struct ScenesConfig {
    bool hasTutorial = false;
    std::string startScene = "Start";
    std::string menuScene = "Menu";
    std::string coloringScene = "Coloring";
    std::string tutorialScene = "Tutorial";

    VELMO_FIELDS(ScenesConfig, hasTutorial, startScene, menuScene, coloringScene, tutorialScene)
};

}  // namespace game::configs
