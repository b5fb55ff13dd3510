#include "game/coloring/PanelUiBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace game::coloring {

namespace {
float ScaleOf(const std::function<float()>& f) {
    float s = f ? f() : 1.0f;
    return std::isfinite(s) && s > 0 ? s : 1.0f;
}
}  // namespace

float PanelUiBounds::GetTopBoundaryPx() const {
    // Measured from the bottom: the screen above the safe area's top edge.
    engine::Rect safe = engine::Input::ToBottomLeft(engine::Screen::SafeArea());
    return std::max(0.0f, float(engine::Screen::Height()) - (safe.height + safe.y));
}

float PanelUiBounds::GetBottomBoundaryPx() const {
    // Panel height x screen height / canvas height, the canvas being screen height / scale.
    return std::max(0.0f, bottomPanelHeight) * ScaleOf(canvasScaleFactor);
}

engine::Rect PanelUiBounds::GetViewportRect() const {
    float h = float(std::max(1, engine::Screen::Height()));
    return {0, std::clamp(GetBottomBoundaryPx() / h, 0.0f, 1.0f), 1, 1};
}

}  // namespace game::coloring
