#pragma once
// Editor values of the colouring camera ("TouchCameraConfig"): the gesture recogniser's thresholds,
// the pan and zoom camera's feel, the focus animation and the long-tap ring.
#include <string>

namespace game::coloring {

struct TouchCameraConfig {
    // Gesture recogniser (seconds, and finger travel relative to the screen).
    float clickDurationThreshold = 0.5f;
    float doubleclickDurationThreshold = 0.5f;
    float longTapProgressDelay = 0.25f;
    float tiltMoveDotTreshold = 0.7f;
    float tiltHorizontalDotThreshold = 0.5f;
    float dragStartDistanceThresholdRelative = 0.05f;
    bool longTapStartsDrag = true;

    // Pan and zoom camera.
    float camOverzoomMargin = 1;  // orthographic size a pinch may go past the zoom limits
    float camOverdragMargin = 5;
    float camFollowFactor = 15;  // a dragged camera closes this share of its gap per second
    float autoScrollDamp = 300;
    float zoomBackSpringFactor = 20;
    float dragBackSpringFactor = 10;
    float autoScrollVelocityMax = 60;  // world units per second
    float dampFactorTimeMultiplier = 2;

    // Focus on a long-tapped point.
    float focusSeconds = 0.45f;

    // The long-tap ring: its size in world units at full zoom-out (it keeps its size on screen),
    // the share of its radius the band takes, its colour and how strongly the unfilled track shows.
    float longTapRingSize = 1.8f;
    float longTapRingThickness = 0.28f;
    std::string longTapRingColor = "#3D7BE0";
    float longTapRingTrackAlpha = 0.3f;

    static inline auto Fields();  // in game/coloring/TouchCameraConfig.cpp

    // The loaded "TouchCameraConfig", or the defaults when there is none.
    static TouchCameraConfig Load();
};

}  // namespace game::coloring
