#pragma once
// Scale factor of a root canvas: constant, or from the screen against a reference resolution,
// matching width (0), height (1) or a logarithmic blend between them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
    VELMO_CLONEABLE(CanvasScaler)
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    Mode mode = Mode::ScaleWithScreenSize;
    MatchMode matchMode = MatchMode::MatchWidthOrHeight;
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize

    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine::ui
