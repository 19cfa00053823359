#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear pointer click notices.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The pointer went down and came up on this element.
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
