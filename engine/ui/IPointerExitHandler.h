#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by a behaviour on a UI element to hear pointer exit notices.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    /// The pointer left this element and its children.
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace engine
