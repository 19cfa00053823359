#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

/// Places the active children of its element. The arrangement is rebuilt at the
/// next canvas update after SetDirty, after a property change through a setter, or
/// when the element's size or its set of active children changes.
class LayoutGroup : public Behaviour {
public:
    /// Space kept free inside the element's edges.
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Padding padding;
    /// Where the block of children sits when it does not fill the element.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Asks for the children to be arranged again at the next canvas update.
    void SetDirty() { dirty = true; }
    /// Arranges the children now.
    void Rebuild();
    /// Arranges the children if something changed since the last arrangement.
    void RebuildIfNeeded();

protected:
    void OnEnable() override { SetDirty(); }
    /// Places `children` (active, in sibling order) inside `area` of the element's own space.
    virtual void Arrange(const std::vector<RectTransform*>& children, Vector2 areaSize) = 0;
    /// Puts a child's top-left corner at `topLeft` (from the padded area's top-left, y down).
    void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) const;

private:
    RectTransform& Element() const;
    void CollectChildren();
    std::uint64_t Signature() const;

    bool dirty = true;
    Vector2 arrangedSize{-1.0f};
    std::uint64_t arrangedSignature = 0;
    std::vector<RectTransform*> children;
};

}  // namespace engine
