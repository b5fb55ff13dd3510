#pragma once
// Children in a row or a column with spacing; optionally controlling and expanding their sizes.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);

private:
    LayoutSizes ChildSizes(RectTransform* child, int axis, bool control, bool expand) const;
};

}  // namespace engine::ui
