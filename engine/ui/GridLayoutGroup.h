#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner,
// with the column or row count fixed or following the width.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    VELMO_CLONEABLE(GridLayoutGroup)
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

private:
    void Grid(int count, int& cols, int& rows) const;
};

}  // namespace engine::ui
