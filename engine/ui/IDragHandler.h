#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear drag notices.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The dragging pointer moved (eventData.delta is the motion).
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
