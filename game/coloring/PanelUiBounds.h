#pragma once
// Camera bounds from a bottom panel of a given height in canvas units and the scene canvas's
// scale factor (screen pixels per canvas unit), with the top inset from the screen's safe area.
// The scene UI manager gives the same bounds from its live bottom panel; this fixed form serves
// the camera where no scene exists (tests, benchmarks).
#include <functional>

#include "game/coloring/ICameraUiBounds.h"

namespace game::coloring {

class PanelUiBounds : public ICameraUiBounds {
public:
    float bottomPanelHeight = 0;
    // The canvas's current scale factor; unset, one canvas unit is one pixel.
    std::function<float()> canvasScaleFactor;

    float GetTopBoundaryPx() const override;
    float GetBottomBoundaryPx() const override;
    engine::Rect GetViewportRect() const override;
};

}  // namespace game::coloring
