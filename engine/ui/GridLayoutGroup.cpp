/*
 * Arranges children in equal cells: ColumnCount settles the columns from the constraint, then
 * Arrange derives the rows, aligns the whole block in the area and places the children row by row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int childCount, float width) const {
    const int wanted = std::max(constraintCount, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return wanted;
        case Constraint::FixedRowCount:
            // Rounds up to stay within the wanted rows: 7 children in 3 rows give (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (childCount + wanted - 1) / wanted);
        case Constraint::Flexible:
            break;
    }
    const float step = cellSize.x + spacing.x;
    // The last column needs no gap, so one spacing is added to the width: cells of 100 spaced 10
    // in 320 give 330 / 110 = 3. The added 1e-3 keeps float rounding from losing a column that
    // just fits.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 1e-3f) / std::max(step, 1e-3f))));
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 areaSize) {
    // Zero children would make columns 0 and divide by it below.
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int columns = std::min(ColumnCount(count, areaSize.x), count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 block(columns * cellSize.x + (columns - 1) * spacing.x,
                        rows * cellSize.y + (rows - 1) * spacing.y);
    const Vector2 alignment = AnchorPoint(childAlignment);
    const Vector2 offset((areaSize.x - block.x) * alignment.x, (areaSize.y - block.y) * (1.0f - alignment.y));
    for (int i = 0; i < count; ++i) {
        const Vector2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        PlaceChild(*children[static_cast<size_t>(i)], offset + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine
