#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class RectTransform;
class Canvas;

/// Something a canvas draws in its rect transform: images, raw images, text labels.
/// Graphics draw in hierarchy order (a later sibling draws over an earlier one); an
/// object carries at most one graphic.
class Graphic : public Behaviour {
public:
    /// The graphic's colour; its alpha fades it.
    Color color{1.0f};
    /// When false, the UI ray cast passes through this graphic.
    bool raycastTarget = true;
    /// A multiplier owned by the control the graphic belongs to (button states).
    Color stateTint{1.0f};

    /// The element's rect transform (a graphic's object must be created with one).
    RectTransform& GetRectTransform() const;
    /// The canvas the graphic is under, or nullptr.
    Canvas* GetCanvas() const;
    /// The colour the graphic draws with before canvas groups apply.
    Color DrawColor() const { return color * stateTint; }
    /// Sets only the alpha of `color`.
    void SetAlpha(float alpha) { color.w = alpha; }

    /// Fills `mesh` with the graphic's triangles in its own space. `pixelsPerUnit` is how
    /// many screen pixels one canvas unit covers (text uses it to stay sharp).
    virtual void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) = 0;
    /// True when a point in the element's own space hits the graphic (its rectangle).
    virtual bool HitTest(Vector2 local) const;
};

}  // namespace engine
