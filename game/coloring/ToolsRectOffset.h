#pragma once
// Keeps a top-anchored rectangle of the colouring scene clear of the screen's top inset (a notch
// or status bar): on its first frame it moves down by the inset in canvas units, when the inset is
// more than a unit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class ToolsRectOffset : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    float iosCoefficient = 0.5f;

    // The top inset in canvas units: screen height less the safe area's top edge (from the bottom).
    static float TopInset(float screenHeight, const engine::Rect& safeAreaFromBottom, float scaleFactor);

    void Start() override;
};

}  // namespace game::coloring
