#pragma once
// What the colouring camera needs of the scene's interface: the screen pixels kept free at the
// top (the safe-area inset) and at the bottom (the tool panel), and the camera's normalised
// viewport above the panel (x 0, y = panel height / canvas height, width 1, height 1; the camera
// clips it to the screen).
#include "engine/core/Math.h"

namespace game::coloring {

class ICameraUiBounds {
public:
    virtual ~ICameraUiBounds() = default;
    virtual float GetTopBoundaryPx() const = 0;
    virtual float GetBottomBoundaryPx() const = 0;
    virtual engine::Rect GetViewportRect() const = 0;
};

}  // namespace game::coloring
