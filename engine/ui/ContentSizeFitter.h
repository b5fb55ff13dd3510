#pragma once
// Sizes its own rectangle to the minimum or preferred size of the layout group or text on the
// same node, per axis. Disabling it leaves the size as it is.
#include "engine/core/Component.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
public:
    VELMO_CLONEABLE(ContentSizeFitter)
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void Apply(int axis);
};

}  // namespace engine::ui
