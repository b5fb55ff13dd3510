#pragma once
// Base of the layout groups: places the active children of its node (those not ignoring layout)
// inside its rectangle less the padding. Disabling the component leaves the children where they are.
// Sizes are worked out bottom-up and applied top-down by LayoutRebuilder, width before height.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class RectTransform;

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // axis 0 is width, 1 is height.
    virtual void CalculateLayout(int axis) = 0;
    virtual void SetLayout(int axis) = 0;
    LayoutSizes total(int axis) const { return totals_[axis]; }

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* rectTransform() const;
    float AlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredWithoutPadding) const;
    // pos from the left or top edge; size < 0 keeps the child's size.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1) const;
    void SetTotals(int axis, LayoutSizes s) { totals_[axis] = s; }

private:
    LayoutSizes totals_[2];
};

}  // namespace engine::ui
