#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places the children in cells of one size, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    /// What fixes the number of columns.
    enum class Constraint {
        Flexible,          // as many columns as fit the width
        FixedColumnCount,  // `constraintCount` columns
        FixedRowCount,     // `constraintCount` rows
    };

    Vector2 cellSize{100.0f};
    /// Space between cells: across, then down.
    Vector2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Columns the grid uses for `childCount` children in an area `width` wide.
    int ColumnCount(int childCount, float width) const;

protected:
    void Arrange(const std::vector<RectTransform*>& children, Vector2 areaSize) override;
};

}  // namespace engine
