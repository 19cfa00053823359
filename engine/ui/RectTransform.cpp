#include "engine/ui/RectTransform.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    auto& rect =
        static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(std::move(name)).GetTransform());
    if (parent) rect.SetParent(parent, false);
    rect.Refresh();
    return rect;
}

RectTransform* RectTransform::ParentRect() const {
    return CachedCast<RectTransform>(Parent());
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin = value;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax = value;
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Refresh();
}

Vector2 RectTransform::AnchoredPosition() const {
    return ParentRect() ? anchoredPosition : Vector2(LocalPosition());
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (!ParentRect()) {
        SetLocalPosition({value, LocalPosition().z});
        return;
    }
    anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0.0f;
    // Solves size = span + delta for the delta: a width of 300 under a 400 wide parent with
    // anchors 0.25 and 0.75 needs 300 - 200 = 100. Without a rect parent the span counts as 0.
    sizeDelta[i] = value - parentSize * (anchorMax[i] - anchorMin[i]);
    Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    anchorMin[i] = anchorMax[i] = far ? 1.0f : 0.0f;
    sizeDelta[i] = value;
    // The offset runs to the pivot, so the pivot's share of the size joins the inset: size 50,
    // inset 10 and pivot 0.5 give 35 from the left edge or -35 from the right.
    anchoredPosition[i] = far ? -inset - value * (1.0f - pivot[i]) : inset + value * pivot[i];
    Refresh();
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 value) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetPlacement(Vector2 min, Vector2 max, Vector2 position, Vector2 delta) {
    anchorMin = min;
    anchorMax = max;
    anchoredPosition = position;
    sizeDelta = delta;
    Refresh();
}

void RectTransform::Stretch(float inset) {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    pivot = Vector2(0.5f);
    anchoredPosition = Vector2(0.0f);
    // The anchors span the whole parent, so the delta takes the inset off both sides: inset 10 in
    // a 200 wide parent leaves 180.
    sizeDelta = Vector2(-2.0f * inset);
    Refresh();
}

Rect RectTransform::GetRect() const {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = GetRect();
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (size_t i = 0; i < 4; ++i) corners[i] = TransformPoint(Vector3(local[i], 0.0f));
}

Vector2 RectTransform::WorldToLocalPoint(const Vector3& world) const {
    return Vector2(InverseTransformPoint(world));
}

void RectTransform::ApplyPlacement() {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        size = sizeDelta;
        placed = false;
        return;
    }
    // A move made through the plain transform (a world position, a move tween, a
    // reparent that keeps the world place) is taken over into the anchored position.
    const Vector2 local(LocalPosition());
    // `placed` is false before the first anchoring and after a refresh without a rect parent, so
    // the position held then is not mistaken for a move. Otherwise the difference is added:
    // written at x = 10 and found at 25, the anchored x grows by 15.
    if (placed && local != placedAt) anchoredPosition += local - placedAt;
    const Rect parentRect = parent->GetRect();
    const Vector2 low = parentRect.PointAt(anchorMin);
    const Vector2 high = parentRect.PointAt(anchorMax);
    size = high - low + sizeDelta;
    // The pivot also picks the reference point between the anchors: with anchors at x = 0 and 200,
    // a pivot of 0.25 refers to 50.
    placedAt = low + (high - low) * pivot + anchoredPosition;
    placed = true;
    if (placedAt != local) SetLocalPosition(Vector3(placedAt, LocalPosition().z));
}

void RectTransform::Refresh() {
    ApplyPlacement();
    for (Transform* child : Children()) {
        if (auto* rect = CachedCast<RectTransform>(child)) rect->Refresh();
    }
}

}  // namespace engine
