#pragma once
// Children laid out in a column from the top.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VELMO_CLONEABLE(VerticalLayoutGroup)
    void CalculateLayout(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

}  // namespace engine::ui
