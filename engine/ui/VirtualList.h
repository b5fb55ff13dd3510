#pragma once
// A virtualised list: one item per line, items spanning the content's width (vertical) or height
// (horizontal, e.g. a pager of page views).
#include "engine/ui/VirtualGrid.h"

namespace engine::ui {

class VirtualList : public VirtualGrid {
public:
    VELMO_CLONEABLE(VirtualList)
    VirtualList() {
        cellsPerLine = 1;
        stretchCells = true;
    }
    // Length of an item along the scroll direction.
    void SetItemLength(float length) {
        if (axis == Axis::Vertical)
            cellSize.y = length;
        else
            cellSize.x = length;
    }
};

}  // namespace engine::ui
