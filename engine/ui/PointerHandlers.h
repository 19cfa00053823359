#pragma once
#include "engine/ui/PointerEventData.h"

// The interfaces a behaviour on a UI element implements to hear pointer and drag notices.

namespace engine {

/// Implemented by a behaviour on a UI element to hear pointer enter notices.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    /// The pointer came over this element or one of its children.
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

/// Implemented by a behaviour on a UI element to hear pointer exit notices.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    /// The pointer left this element and its children.
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

/// Implemented by a behaviour on a UI element to hear pointer down notices.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// The pointer went down on this element (or a child without a down handler).
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// Implemented by a behaviour on a UI element to hear pointer up notices.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// The pointer that went down on this element came up, wherever it is now.
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Implemented by a behaviour on a UI element to hear pointer click notices.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The pointer went down and came up on this element.
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// Implemented by a behaviour on a UI element to hear drag start notices.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    /// The pointer that went down on this element moved far enough to count as a drag.
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

/// Implemented by a behaviour on a UI element to hear drag notices.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The dragging pointer moved (eventData.delta is the motion).
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

/// Implemented by a behaviour on a UI element to hear drag end notices.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// The dragging pointer came up.
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
