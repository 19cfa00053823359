#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lines children up in a row or a column, `spacing` apart, in sibling order.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Space between neighbours.
    float spacing = 0.0f;
    /// The group sets the children's widths: the whole area across a column, an equal
    /// share along a row. Otherwise each child keeps its own width.
    bool childControlWidth = false;
    /// The same for heights.
    bool childControlHeight = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}
    void Arrange(const std::vector<RectTransform*>& children, Vector2 areaSize) override;

private:
    bool vertical;
};

}  // namespace engine
