#include "engine/ui/LayoutGroup.h"

#include <cassert>

#include "engine/core/CachedCast.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutGroup::Element() const {
    auto* rect = CachedCast<RectTransform>(&GetTransform());
    assert(rect && "a layout group needs an object with a rect transform");
    return *rect;
}

void LayoutGroup::CollectChildren() {
    children.clear();
    for (Transform* child : GetTransform().Children()) {
        auto* rect = CachedCast<RectTransform>(child);
        if (rect && rect->GetGameObject().ActiveSelf() && !rect->GetGameObject().IsDestroyPending()) {
            children.push_back(rect);
        }
    }
}

std::uint64_t LayoutGroup::Signature() const {
    // Order-sensitive mix of the arranged children, so reordering also counts as a change.
    std::uint64_t hash = 1469598103934665603ull;
    for (const RectTransform* child : children) {
        hash ^= reinterpret_cast<std::uintptr_t>(child);
        hash *= 1099511628211ull;
    }
    return hash;
}

void LayoutGroup::Rebuild() {
    CollectChildren();
    const Vector2 size = Element().Size();
    const Vector2 area(size.x - padding.left - padding.right, size.y - padding.top - padding.bottom);
    Arrange(children, area);
    dirty = false;
    // The size read before Arrange is stored, so an Arrange that resizes its own element is run
    // again at the next check.
    arrangedSize = size;
    arrangedSignature = Signature();
}

void LayoutGroup::RebuildIfNeeded() {
    CollectChildren();
    if (dirty || Element().Size() != arrangedSize || Signature() != arrangedSignature) Rebuild();
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) const {
    const Vector2 pivot = child.Pivot();
    const Vector2 corner(padding.left + topLeft.x, -(padding.top + topLeft.y));
    // A position refers to the pivot, not the corner: without padding, a 100 by 40 child with
    // pivot (0.5, 0.5) at topLeft (0, 0) goes to (50, -20).
    const Vector2 position(corner.x + pivot.x * size.x, corner.y - (1.0f - pivot.y) * size.y);
    child.SetPlacement(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), position, size);
}

}  // namespace engine
