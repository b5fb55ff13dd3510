/*
 * Sizes and places equal cells in a grid. For each axis, CalculateLayout reports the group's
 * totals and SetLayout positions the children; both get their line counts from Grid. With the
 * Flexible constraint Grid reads the rectangle's current width, so the width has to be settled
 * before the vertical totals are calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::Grid(int n, int& cols, int& rows) const {
    int cc = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cols = cc;
        // Rounds up so that a part-filled last row counts: 7 children in 3 columns make 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = cc;
        cols = (n + rows - 1) / rows;
    } else {
        auto* rt = rectTransform();
        float w = rt ? rt->rect().width : 0;
        float step = cellSize.x + spacing.x;
        // A row has one gap fewer than it has cells, so one spacing is added before dividing; the
        // 0.001 keeps an exact fit from rounding down. Width 320 with cells of 100, spacing 10 and
        // no padding gives 330.001 / 110, so 3 columns.
        cols = step > 0 ? int(std::floor((w - padding.Horizontal() + spacing.x + 0.001f) / step)) : 1;
        cols = std::max(1, std::min(cols, std::max(1, n)));
        rows = (n + cols - 1) / cols;
    }
    if (n == 0) rows = cols == 0 ? 0 : rows;
}

void GridLayoutGroup::CalculateLayout(int axis) {
    int n = int(LayoutChildren().size());
    LayoutSizes s;
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minCols = prefCols = std::max(1, constraintCount);
        } else if (constraint == Constraint::FixedRowCount) {
            minCols = prefCols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
        } else {
            // Prefers a roughly square block, 4 columns for 10 children, while the minimum stays
            // at one column.
            prefCols = std::max(1, int(std::ceil(std::sqrt(float(n)))));
        }
        s.min = padding.Horizontal() + (cellSize.x + spacing.x) * minCols - spacing.x;
        s.preferred = padding.Horizontal() + (cellSize.x + spacing.x) * prefCols - spacing.x;
    } else {
        int cols = 1, rows = 1;
        Grid(n, cols, rows);
        s.min = s.preferred = padding.Vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    }
    s.preferred = std::max(s.min, s.preferred);
    SetTotals(axis, s);
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutChildren();
    int n = int(children.size());
    if (n == 0) return;
    int cols = 1, rows = 1;
    Grid(n, cols, rows);
    int perLine = startAxis == Axis::Horizontal ? cols : rows;
    // Alignment uses the lines that are occupied, not those available: 2 children where 5 columns
    // fit are aligned as a block 2 wide.
    int actualCols = startAxis == Axis::Horizontal ? std::min(cols, n) : (n + perLine - 1) / perLine;
    int actualRows = startAxis == Axis::Horizontal ? (n + perLine - 1) / perLine : std::min(rows, n);
    actualCols = std::min(actualCols, cols);
    Vec2 required{actualCols * cellSize.x + (actualCols - 1) * spacing.x,
                  actualRows * cellSize.y + (actualRows - 1) * spacing.y};
    float start[2] = {GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    bool flipX = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool flipY = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrors inside the occupied block, so with 3 actual columns index 0 becomes 2.
        if (flipX) x = actualCols - 1 - x;
        if (flipY) y = actualRows - 1 - y;
        if (axis == 0)
            SetChildAlongAxis(children[i], 0, start[0] + (cellSize.x + spacing.x) * x, cellSize.x);
        else
            SetChildAlongAxis(children[i], 1, start[1] + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine::ui
