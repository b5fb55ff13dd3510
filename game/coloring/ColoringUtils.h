#pragma once
// Flags of the colouring scene that outlive it for the rest of the session.
namespace game::coloring {

struct ColoringUtils {
    // A long tap of three seconds or more was held today (set by LongtapStopwatch).
    static inline bool longTapLoggedToday = false;
    // The configuration's device class (decided at start-up); the screen's own when no game runs.
    static bool IsTablet();
};

}  // namespace game::coloring
