#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

/// A vertical list of rows inside its own element, which clips them (give it a RectMask2D):
/// a drag anywhere on it scrolls the rows, no further than the first and last row. Rows
/// are plain elements the caller fills; a press on a row that turns into a drag scrolls
/// and gives the row no click.
class ScrollList : public Behaviour, public IBeginDragHandler, public IDragHandler {
public:
    /// The element that holds the rows and moves; a child of the list's element.
    Handle<RectTransform> content;
    /// Height of each row and the gap between rows, in the list's units.
    float rowHeight = 120.0f;
    float spacing = 12.0f;

    /// Adds a row across the list below the last one and returns its element.
    RectTransform& AddRow(std::string_view name);
    /// Rows added so far.
    int RowCount() const { return rows; }
    /// How far the rows are scrolled up from the first row, in the list's units.
    float ScrollOffset() const { return offset; }
    /// The largest offset: the last row at the list's bottom edge (0 when all rows fit).
    float MaxScroll() const;
    /// Scrolls to `value`, kept between 0 and MaxScroll().
    void SetScrollOffset(float value);
    /// Scrolls as little as needed to show row `index` whole.
    void ScrollToRow(int index);

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    const RectTransform* Viewport() const;
    float ContentHeight() const;
    bool LocalY(Vector2 screen, float& y) const;
    void PlaceContent();

    int rows = 0;
    float offset = 0.0f;
    float offsetAtPress = 0.0f;
};

}  // namespace engine
