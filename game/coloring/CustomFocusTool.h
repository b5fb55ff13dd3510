#pragma once
// Moves and zooms the colouring camera onto a point: the size is the touch camera's focus size
// (at least camZoomMin, at most 1.5, twice that on tablets), the point sits where the picture's
// centre would at that size, and the zoom feedback follows every step. The animation is the
// camera's own (out-sine, focusSeconds); a drag or pinch stops it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game::coloring {

class CustomTouchCamera;

class CustomFocusTool : public engine::Component {
public:
    static constexpr float FocusSizeFactor = 1.5f;
    static constexpr float MaxFocusSize = 1.5f;

    engine::Ref<CustomTouchCamera> touchCamera;
    float focusSeconds = 0.45f;

    // The focus size before the tablet doubling.
    float FocusSize() const;
    void FocusOnPosition(engine::Vec3 position);
};

}  // namespace game::coloring
