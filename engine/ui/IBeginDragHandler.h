#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear drag start notices.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    /// The pointer that went down on this element moved far enough to count as a drag.
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
