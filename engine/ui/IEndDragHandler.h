#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear drag end notices.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// The dragging pointer came up.
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
