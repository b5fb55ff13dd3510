#pragma once
// Editor values of the start scene's persistent canvas: the splash and the transition overlay.
// Read from "StartSceneConfig".
#include <string>

#include "engine/core/Math.h"

namespace game::scenes {

struct StartSceneConfig {
    engine::Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 100;

    // Splash.
    bool skipInEditor = false;
    float logoAnimationSec = 2;
    float imageHidingTime = 0.5f;
    float imageHidingDelay = 1;
    std::string splashBackground = "#2B2D42";
    std::string logoText = "Velmo Dorsel";
    int logoFontSize = 72;
    std::string logoColor = "#F4A261";
    std::string taglineText = "colour by heart";
    int taglineFontSize = 30;
    std::string taglineColor = "#E9C46A";
    std::string loadingText = "Loading...";
    int loadingFontSize = 30;
    std::string loadingColor = "#FFFFFF";

    // Transition overlay.
    std::string transitionColor = "#1D1E2C";
    std::string loadAdText = "Loading ad...";
    int loadAdFontSize = 30;
    std::string loadAdColor = "#FFFFFF";

    static inline auto Fields();  // in game/scenes/SceneConfigsRead.cpp
};

}  // namespace game::scenes
