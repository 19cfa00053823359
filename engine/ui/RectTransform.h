#pragma once
#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

/// The transform of a UI element: a rectangle placed inside its parent's rectangle.
/// Anchors (min, max) are points of the parent's rectangle in 0..1; the element's
/// size is the anchors' span plus `sizeDelta`, and its pivot sits at the anchors'
/// reference point plus `anchoredPosition`. Local scale and rotation apply about the
/// pivot. Moving the element through the plain transform (SetPosition, move tweens)
/// shifts its anchored position to match at the next refresh. A rect transform whose
/// parent is not one (a canvas root) keeps its own local position and takes no anchoring.
class RectTransform : public Transform {
public:
    /// Which edge an inset is measured from (SetInsetAndSizeFromParentEdge).
    enum class Edge { Left, Right, Bottom, Top };
    /// One direction of the rectangle.
    enum class Axis { Horizontal, Vertical };

    /// A new active UI object under `parent` (nullptr: a scene root).
    static RectTransform& Create(std::string name, Transform* parent = nullptr);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    /// Sets both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    /// The pivot's offset from the anchors' reference point, in parent units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// The size minus the anchors' span.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Pins the element `inset` in from one edge of its parent with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Anchors and pivot at one point of the parent (0..1 each), placed at `position` from it, of `size`.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    /// Sets anchors, anchored position and size delta at once, keeping the pivot.
    void SetPlacement(Vector2 min, Vector2 max, Vector2 position, Vector2 delta);
    /// Fills the parent's rectangle, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);

    /// The element's size in its own units.
    Vector2 Size() const { return size; }
    /// The rectangle in the element's own space (the pivot is the origin).
    Rect GetRect() const;
    /// The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    /// Where a world point falls in this rectangle's plane, in its own space.
    Vector2 WorldToLocalPoint(const Vector3& world) const;

    /// Recomputes the size and local position of this element and its descendants from
    /// the anchors (the canvas does this every frame; call it to read placement at once).
    void Refresh();

private:
    RectTransform* ParentRect() const;
    void ApplyPlacement();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};
    Vector2 size{100.0f};
    Vector2 placedAt{0.0f};  // the local position anchoring wrote last
    bool placed = false;
};

}  // namespace engine
