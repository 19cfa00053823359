#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear pointer enter notices.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    /// The pointer came over this element or one of its children.
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace engine
