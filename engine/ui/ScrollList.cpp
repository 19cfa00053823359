#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
const Vector2 TopLeft{0.0f, 1.0f};
const Vector2 TopRight{1.0f, 1.0f};
const Vector2 TopMiddle{0.5f, 1.0f};
}  // namespace

const RectTransform* ScrollList::Viewport() const {
    return dynamic_cast<const RectTransform*>(&GetTransform());
}

RectTransform& ScrollList::AddRow(std::string_view name) {
    RectTransform& row = RectTransform::Create(std::string(name), content.Get());
    row.SetAnchors(TopLeft, TopRight);
    row.SetPivot(TopMiddle);
    row.SetSizeDelta({0.0f, rowHeight});
    row.SetAnchoredPosition({0.0f, -static_cast<float>(rows) * (rowHeight + spacing)});
    ++rows;
    PlaceContent();
    return row;
}

float ScrollList::ContentHeight() const {
    return rows == 0 ? 0.0f : static_cast<float>(rows) * (rowHeight + spacing) - spacing;
}

float ScrollList::MaxScroll() const {
    const RectTransform* viewport = Viewport();
    const float shown = viewport ? viewport->GetRect().height : 0.0f;
    return std::max(0.0f, ContentHeight() - shown);
}

void ScrollList::SetScrollOffset(float value) {
    offset = std::clamp(value, 0.0f, MaxScroll());
    PlaceContent();
}

void ScrollList::ScrollToRow(int index) {
    const RectTransform* viewport = Viewport();
    if (!viewport) return;
    const float top = static_cast<float>(index) * (rowHeight + spacing);
    const float shown = viewport->GetRect().height;
    SetScrollOffset(std::clamp(offset, top + rowHeight - shown, top));
}

void ScrollList::PlaceContent() {
    RectTransform* rect = content.Get();
    if (!rect) return;
    rect->SetAnchors(TopLeft, TopRight);
    rect->SetPivot(TopMiddle);
    rect->SetSizeDelta({0.0f, ContentHeight()});
    rect->SetAnchoredPosition({0.0f, offset});
}

bool ScrollList::LocalY(Vector2 screen, float& y) const {
    const RectTransform* viewport = Viewport();
    Vector2 local;
    if (!viewport || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, screen, local))
        return false;
    y = local.y;
    return true;
}

void ScrollList::OnBeginDrag(const PointerEventData&) {
    offsetAtPress = offset;
}

void ScrollList::OnDrag(const PointerEventData& eventData) {
    // Measured from the press in the list's own units, so the rows stay under the finger at any
    // canvas scale, including the motion that came before the press counted as a drag.
    float now = 0.0f, pressed = 0.0f;
    if (!LocalY(eventData.position, now) || !LocalY(eventData.pressPosition, pressed)) return;
    SetScrollOffset(offsetAtPress + (now - pressed));
}

}  // namespace engine
