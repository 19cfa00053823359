/*
 * Lines children up along one axis with a cursor that moves on by each child's size plus the
 * spacing. The same code serves rows and columns by indexing vectors with `along` and `across`,
 * and the child alignment decides where the space left over goes.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 areaSize) {
    if (children.empty()) return;
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const bool controlAlong = vertical ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical ? childControlWidth : childControlHeight;
    const float count = static_cast<float>(children.size());
    // What the gaps leave, split equally: 3 children in 320 with spacing 10 get (320 - 20) / 3 =
    // 100 each.
    const float share = (areaSize[along] - spacing * (count - 1.0f)) / count;

    float total = spacing * (count - 1.0f);
    for (const RectTransform* child : children) total += controlAlong ? share : child->Size()[along];
    // Offsets run from the top-left corner, down and to the right.
    const Vector2 alignment = AnchorPoint(childAlignment);
    const Vector2 fromTopLeft(alignment.x, 1.0f - alignment.y);
    // When the group controls this axis, total equals the area and the cursor starts at 0 whatever
    // the alignment.
    float cursor = (areaSize[along] - total) * fromTopLeft[along];
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        if (controlAlong) size[along] = share;
        if (controlAcross) size[across] = areaSize[across];
        Vector2 topLeft;
        topLeft[along] = cursor;
        topLeft[across] = (areaSize[across] - size[across]) * fromTopLeft[across];
        PlaceChild(*child, topLeft, size);
        cursor += size[along] + spacing;
    }
}

}  // namespace engine
