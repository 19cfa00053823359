#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear pointer down notices.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// The pointer went down on this element (or a child without a down handler).
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine
