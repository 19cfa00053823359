#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear pointer up notices.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// The pointer that went down on this element came up, wherever it is now.
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
