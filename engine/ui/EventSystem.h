#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;
class InputSystem;

/// Casts the primary pointer into the UI in the Input phase after the input system (again
/// only when it moved, a button is in play or the element it was over went away), and
/// sends pointer notices to the behaviours of the elements hit: enter and exit as the pointer crosses
/// elements (to the element and its parents), down and up to the nearest down handler at or above the topmost
/// hit, and click when the pointer comes up over the same click handler it went down on. A press that moves
/// `dragThreshold` pixels over a drag handler becomes a drag (begin, drag each move, end on release) and
/// gives no click; the pressed element hears up then.
class EventSystem final : public EngineSystem {
public:
    explicit EventSystem(Engine& engine);
    /// The event system of the current engine.
    static EventSystem& Get() { return Engine::Current().System<EventSystem>(); }

    void RunPhase(Phase phase) override;

    /// Every ray-cast target under screen pixel `screen`, topmost first. Graphics under a
    /// canvas group that does not block ray casts are skipped.
    void RaycastAll(Vector2 screen, std::vector<RaycastResult>& results);
    /// True when the pointer is over a UI element that catches rays (game input should
    /// ignore such a touch).
    bool IsPointerOverGameObject() const { return !topHit.Empty(); }
    /// The topmost element under the pointer at the last update, or nullptr.
    GameObject* CurrentRaycastObject() const;

    /// When false, no notices are sent (ray casts still answer).
    bool sendPointerEvents = true;
    /// Pixels a press must move before it counts as a drag.
    float dragThreshold = 10.0f;

private:
    /// The topmost element under the pointer, ray-cast again only when that answer may change.
    GameObject* TopUnder(const PointerEventData& data, const InputSystem& input);
    void UpdateHover(GameObject* top, const PointerEventData& data);
    void Press(GameObject* top, PointerEventData& data);
    void ReleasePress(GameObject* top, PointerEventData& data);
    void UpdateDrag(PointerEventData& data);
    void EndDrag(PointerEventData& data);

    std::vector<RaycastResult> hits;
    Handle<GameObject> topHit;
    std::vector<Handle<GameObject>> hovered;  // the topmost hit and its parents, deepest first
    std::vector<Handle<GameObject>> nextHovered;
    Handle<GameObject> pressed;
    Handle<GameObject> clickTarget;
    Handle<GameObject> dragTarget;
    bool dragging = false;
    Vector2 pressPosition{0.0f};
    Vector2 lastPosition{0.0f};
    bool raycastDone = false;  // hits and topHit hold an answer
};

}  // namespace engine
