/*
 * Settles on a column and row count for the children that take part, sizes the block they form,
 * positions it by padding and alignment, then gives each child its cell. The child list and the
 * final placement both come from the base class.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*>& children = LayoutChildren();
    if (children.empty()) return;
    const int n = int(children.size());
    const Rect r = rectTransform()->rect();
    const Vector2 inner(r.width - padding.horizontal(), r.height - padding.vertical());
    // Counts the cells that fit. The last cell needs no gap after it, hence the gap added to the
    // room: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small tolerance keeps
    // rounding from losing a cell that just fits.
    auto fit = [](float room, float cell, float gap) {
        const float step = cell + gap;
        return step > 0.f ? std::max(1, int(std::floor((room + gap + 0.001f) / step))) : 1;
    };

    int columns = 1, rows = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        columns = fit(inner.x, cellSize.x, spacing.x);
        rows = (n + columns - 1) / columns;
    } else {
        rows = fit(inner.y, cellSize.y, spacing.y);
        columns = (n + rows - 1) / rows;
    }
    // A partly filled first line is as wide as its cells.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, n) : columns;
    const int usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;

    const Vector2 block(float(usedColumns) * cellSize.x + float(usedColumns - 1) * spacing.x,
                        float(usedRows) * cellSize.y + float(usedRows - 1) * spacing.y);
    const Vector2 align = AlignmentFraction();
    const Vector2 origin(padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y);
    for (int i = 0; i < n; ++i) {
        const int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        Place(children[size_t(i)], origin.x + float(col) * (cellSize.x + spacing.x),
              origin.y + float(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
