/*
 * Resizes the rectangle on one axis to the minimum or preferred size that LayoutRebuilder reports
 * for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Apply(int axis) {
    Fit fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = GetComponent<RectTransform>();
    if (fit == Fit::Unconstrained || !rt) return;
    LayoutSizes s = LayoutRebuilder::SizesOf(rt, axis);
    float size = fit == Fit::MinSize ? s.min : s.preferred;
    float cur = axis == 0 ? rt->rect().width : rt->rect().height;
    // The rectangle is written only when its size differs, so a repeated Apply with unchanged
    // sizes does nothing.
    if (cur != size) rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
