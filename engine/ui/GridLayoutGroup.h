#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in equal cells, filled row by row (or column by column).
class GridLayoutGroup : public LayoutGroup {
public:
    // Which way the cells fill first.
    enum class Axis { Horizontal, Vertical };
    // What fixes the number of columns or rows.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows for the fixed constraints (at least 1).
    int constraintCount = 2;

    void SetLayout() override;
};

}  // namespace engine
