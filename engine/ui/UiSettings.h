#pragma once
// Toolkit-wide editor values from the "UiConfig" section: fonts, the drag threshold, the pressed
// and disabled tints of selectables.
#include <string>

#include "engine/core/Math.h"

namespace engine::ui {

struct UiSettings {
    std::string defaultFont = "fonts/DejaVuSans.ttf";
    std::string boldFont = "fonts/DejaVuSans-Bold.ttf";
    float dragThreshold = 10;  // screen pixels
    Vec4 normalTint{1, 1, 1, 1};
    Vec4 pressedTint{0.78f, 0.78f, 0.78f, 1};
    Vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    float scrollWheelStep = 40;  // UI units per wheel notch

    // Read once from the configuration; defaults when the section is missing.
    static const UiSettings& Get();
    // Reads the configuration again (tests, overrides).
    static void Reload();
    // Forgets what was read: the next Get reads the configuration again.
    static void Reset();
};

}  // namespace engine::ui
