#pragma once
// Children laid out in a row from the left.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VELMO_CLONEABLE(HorizontalLayoutGroup)
    void CalculateLayout(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

}  // namespace engine::ui
