/*
 * Looks up a graphic's rect transform and canvas afresh on each call, and supplies the default
 * rectangle hit test.
 */
#include "engine/ui/Graphic.h"

#include <cassert>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRectTransform() const {
    // The object must own a RectTransform, since the result is returned by reference.
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    assert(rect && "create UI objects with GameObject::CreateWith<RectTransform> or RectTransform::Create");
    return *rect;
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(Vector2 local) const {
    return GetRectTransform().GetRect().Contains(local);
}

}  // namespace engine
