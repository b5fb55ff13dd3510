/*
 * Sets the canvas scaler's match on waking and on each update, so a changed screen is picked up
 * without a resize event. The size queries compute from the current screen and the scaler's
 * present settings.
 */
#include "game/coloring/DeviceCanvasScaler.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/utils/DeviceUtils.h"

namespace game::coloring {

void DeviceCanvasScaler::Awake() {
    Apply();
}

void DeviceCanvasScaler::Update() {
    Apply();
}

float DeviceCanvasScaler::MatchForScreen() const {
    return utils::DeviceUtils::IsTablet() ? tabletMatch : phoneMatch;
}

void DeviceCanvasScaler::Apply() {
    if (auto* s = canvasScaler.get()) s->matchWidthOrHeight = MatchForScreen();
}

float DeviceCanvasScaler::ScaleFactor() const {
    auto* s = canvasScaler.get();
    float f = s ? s->ScaleFactorFor(float(engine::Screen::Width()), float(engine::Screen::Height())) : 1.0f;
    // CanvasSize divides by this, so a zero, negative or non-finite factor becomes 1. A width of
    // 1080 at factor 1.5 gives 720 units.
    return std::isfinite(f) && f > 0 ? f : 1.0f;
}

engine::Vec2 DeviceCanvasScaler::CanvasSize() const {
    const float f = ScaleFactor();
    return {float(engine::Screen::Width()) / f, float(engine::Screen::Height()) / f};
}

}  // namespace game::coloring
