#pragma once
// Clips the drawing and hit testing of its subtree to its rectangle (a scroll view's viewport).
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Component {
public:
    VELMO_CLONEABLE(RectMask)
};

}  // namespace engine::ui
