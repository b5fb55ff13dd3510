/*
 * Measures the gap between the screen's top and the safe area, and lowers this node's rectangle by
 * it once at start.
 */
#include "game/coloring/ToolsRectOffset.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::coloring {

// A 2400 high screen with a safe area at y 100 and height 2180 leaves 120 pixels, or 60 units at
// scale 2. A non-positive scale counts as 1.
float ToolsRectOffset::TopInset(float screenHeight, const engine::Rect& safe, float scaleFactor) {
    const float scale = scaleFactor > 0 ? scaleFactor : 1.0f;
    return (screenHeight - (safe.height + safe.y)) / scale;
}

void ToolsRectOffset::Start() {
    auto* rect = node()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const auto* c = canvas.get();
    const float t = TopInset(float(engine::Screen::Height()), engine::Input::ToBottomLeft(engine::Screen::SafeArea()),
                             c ? c->scaleFactor() : 1.0f);
    if (t > 1) rect->SetAnchoredPosition(rect->anchoredPosition() - engine::Vec2{0, t});
}

}  // namespace game::coloring
