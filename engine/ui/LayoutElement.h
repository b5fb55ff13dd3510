#pragma once
// Overrides the sizes a layout group reads for this node; negative values are not set.
#include "engine/core/Component.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    VELMO_CLONEABLE(LayoutElement)
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine::ui
