#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/Dispatch.h"

namespace engine {

namespace {
bool Contains(const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}
}  // namespace

EventSystem::EventSystem(Engine& engine) {
    engine.System<InputSystem>();
    engine.RunInPhase(Phase::Input, *this);
    hits.reserve(64);
    hovered.reserve(32);
    nextHovered.reserve(32);
}

// Graphics are collected in the order the canvases are walked and reversed at the end, so the last
// one visited comes first, which TopUnder takes as the top.
void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& results) {
    results.clear();
    int depth = 0;
    for (Canvas* canvas : UiSystem::Get().Canvases()) {
        Vector3 origin, direction;
        if (!canvas->ScreenRay(screen, origin, direction)) continue;
        auto test = [&](RectTransform& element, const detail::WalkState& state) {
            auto* graphic = element.GetGameObject().GetComponent<Graphic>();
            if (!graphic || !graphic->IsActiveAndEnabled()) return;
            // Counted before the hit filters, so depth reflects a graphic's place in the whole
            // walk, not its place among the hits.
            ++depth;
            Vector3 world;
            if (!graphic->raycastTarget || !state.group.blocksRaycasts || !state.Shows(screen)) return;
            if (!Canvas::RayToPlane(origin, direction, element, world)) return;
            if (!graphic->HitTest(element.WorldToLocalPoint(world))) return;
            results.push_back({graphic, &element.GetGameObject(), world, canvas->sortingOrder, depth});
        };
        detail::WalkCanvas(*canvas, test);
    }
    std::reverse(results.begin(), results.end());
}

GameObject* EventSystem::CurrentRaycastObject() const {
    return topHit.Get();
}

void EventSystem::RunPhase(Phase phase) {
    if (phase != Phase::Input) return;
    const InputSystem& input = InputSystem::Get();
    PointerEventData data;
    data.position = input.PointerPosition();
    data.delta = data.position - lastPosition;
    // Updated even while events are switched off, so switching them back on brings no sudden jump
    // in delta.
    lastPosition = data.position;
    GameObject* top = TopUnder(data, input);
    data.pointerCurrentRaycast = top;
    data.pressPosition = pressPosition;
    data.pointerPress = pressed.Get();
    data.pointerDrag = dragTarget.Get();
    data.dragging = dragging;
    // The ray cast has already run, so CurrentRaycastObject stays current even when no events are
    // sent.
    if (!sendPointerEvents) return;
    UpdateHover(top, data);
    if (input.ButtonDown(0)) Press(top, data);
    // The press frame is skipped because Press has only just set the starting point for the drag
    // distance.
    if (input.ButtonHeld(0) && !input.ButtonDown(0)) UpdateDrag(data);
    if (input.ButtonUp(0)) {
        // The drag ends before the press is released, so OnEndDrag comes ahead of OnPointerUp. A
        // press and release within one frame still pass through both Press and ReleasePress.
        EndDrag(data);
        ReleasePress(top, data);
    }
}

GameObject* EventSystem::TopUnder(const PointerEventData& data, const InputSystem& input) {
    // A pointer that rests with no button in play keeps its answer while what it found stays shown.
    GameObject* kept = topHit.Get();
    const bool buttons = input.ButtonDown(0) || input.ButtonHeld(0) || input.ButtonUp(0);
    // An empty handle is a valid answer, nothing under the pointer. A handle that is not empty but
    // yields no object, or an inactive one, forces a new ray.
    const bool keptShown = topHit.Empty() || (kept && kept->ActiveInHierarchy());
    if (raycastDone && data.delta == Vector2(0.0f) && !buttons && keptShown) return kept;
    // Layout is brought up to date only for a ray that needs it; drawing keeps it current on screen.
    UiSystem::Get().UpdateCanvases();
    RaycastAll(data.position, hits);
    raycastDone = true;
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    topHit = top;
    return top;
}

void EventSystem::UpdateDrag(PointerEventData& data) {
    GameObject* target = dragTarget.Get();
    if (!target) return;
    if (!dragging) {
        // Until the pointer has moved this far from the press, small jitters leave the click
        // possible.
        if (glm::length(data.position - pressPosition) < dragThreshold) return;
        dragging = data.dragging = true;
        detail::Dispatch<IBeginDragHandler>(*target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag is not a tap: the pressed element lets go and no click follows.
        clickTarget.Reset();
        // When the drag belongs to another object, such as a list around a button, the pressed one
        // gets its OnPointerUp now; resetting the handle stops a second one at release. If both
        // are the same object, it stays pressed until the button comes up.
        if (GameObject* pressTarget = pressed.Get(); pressTarget && pressTarget != target) {
            data.pointerPress = pressTarget;
            detail::Dispatch<IPointerUpHandler>(*pressTarget,
                                                [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            pressed.Reset();
            data.pointerPress = nullptr;
        }
    }
    if (data.delta != Vector2(0.0f)) {
        detail::Dispatch<IDragHandler>(*target, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::EndDrag(PointerEventData& data) {
    GameObject* target = dragTarget.Get();
    const bool wasDragging = dragging;
    dragTarget.Reset();
    // Only the members are cleared; data still holds the drag target and the dragging flag when
    // OnEndDrag reads it.
    dragging = false;
    if (target && wasDragging) {
        detail::Dispatch<IEndDragHandler>(*target, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
}

void EventSystem::UpdateHover(GameObject* top, const PointerEventData& data) {
    nextHovered.clear();
    // The whole parent chain counts as hovered, so moving between two children of one panel sends
    // exit and enter to the children but nothing to the panel.
    for (Transform* t = top ? &top->GetTransform() : nullptr; t; t = t->Parent()) {
        nextHovered.emplace_back(&t->GetGameObject());
    }
    for (const Handle<GameObject>& object : hovered) {
        // Handles are checked again at each step, as an earlier handler may have destroyed the
        // object.
        if (object && !Contains(nextHovered, object)) {
            detail::Dispatch<IPointerExitHandler>(*object,
                                                  [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (const Handle<GameObject>& object : nextHovered) {
        if (object && !Contains(hovered, object)) {
            detail::Dispatch<IPointerEnterHandler>(*object,
                                                   [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    // Swapping keeps the storage of both lists for the next frame.
    std::swap(hovered, nextHovered);
}

void EventSystem::Press(GameObject* top, PointerEventData& data) {
    pressPosition = data.position;
    data.pressPosition = data.position;
    GameObject* downTarget = detail::FindHandler<IPointerDownHandler>(top);
    GameObject* click = detail::FindHandler<IPointerClickHandler>(top);
    // An object that handles clicks but not presses still becomes the pressed one, though no
    // OnPointerDown is sent for it.
    pressed = downTarget ? downTarget : click;
    clickTarget = click;
    dragTarget = detail::FindHandler<IDragHandler>(top);
    dragging = false;
    data.pointerDrag = dragTarget.Get();
    data.pointerPress = pressed.Get();
    if (downTarget) {
        detail::Dispatch<IPointerDownHandler>(*downTarget,
                                              [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void EventSystem::ReleasePress(GameObject* top, PointerEventData& data) {
    GameObject* pressTarget = pressed.Get();
    GameObject* click = clickTarget.Get();
    // Cleared before any handler runs, so the press is already over in the system's state; the
    // local copies carry on the dispatch.
    pressed.Reset();
    clickTarget.Reset();
    data.pointerPress = pressTarget;
    if (pressTarget) {
        detail::Dispatch<IPointerUpHandler>(*pressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    // A click needs the release to resolve to the same handler object as the press, so sliding off
    // before letting go cancels it. It follows OnPointerUp, so a Button is no longer held when
    // onClick runs.
    if (click && detail::FindHandler<IPointerClickHandler>(top) == click) {
        detail::Dispatch<IPointerClickHandler>(*click,
                                               [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
}

}  // namespace engine
