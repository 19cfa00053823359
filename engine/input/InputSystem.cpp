/*
 * Turns queued events into the state of one frame. RunPhase first clears what lasts a single
 * frame, then applies the events in arrival order, so down and up flags stay readable until the
 * next run. Finger events take a detour through ApplyFinger, which feeds the first finger back
 * into Apply as pointer events.
 */
#include "engine/input/InputSystem.h"

namespace engine {

InputSystem::InputSystem(Engine& engine) {
    queued.reserve(256);
    applying.reserve(256);
    engine.RunInPhase(Phase::Input, *this);
}

void InputSystem::Queue(const InputEvent& event) { queued.push_back(event); }

void InputSystem::RunPhase(Phase) {
    BeginFrame();
    // Anything queued while events are applied lands in the other buffer and waits for the next
    // run. Swapping and clearing also lets both vectors keep their storage.
    applying.swap(queued);
    for (const InputEvent& event : applying) Apply(event);
    applying.clear();
}

void InputSystem::BeginFrame() {
    down.fill(false);
    up.fill(false);
    // Taken before the events are applied, so PointerDelta covers all the moves of the frame
    // together.
    previousPointer = pointer;
    anyKeyDown = false;
    for (KeyState& key : keys) key.down = key.up = false;
    // Fingers that ended last frame are gone; the rest stand still unless they move.
    int kept = 0;
    for (int i = 0; i < touchCount; ++i) {
        Touch t = touches[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
        touchStartOfFrame[kept] = t.position;
        // The write index never passes the read index, so compacting in place overwrites no touch
        // that is still to be read.
        touches[kept++] = t;
    }
    touchCount = kept;
}

void InputSystem::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
            pointer = event.position;
            if (InRange(event.button)) {
                held[event.button] = true;
                down[event.button] = true;
            }
            break;
        case Kind::PointerUp:
            pointer = event.position;
            // A release counts only after a press that was seen. Press and release in one frame
            // leave down and up both true and held false.
            if (InRange(event.button) && held[event.button]) {
                held[event.button] = false;
                up[event.button] = true;
            }
            break;
        case Kind::PointerMove:
            pointer = event.position;
            break;
        case Kind::FingerDown:
        case Kind::FingerUp:
        case Kind::FingerMove:
            ApplyFinger(event);
            break;
        case Kind::KeyDown: {
            KeyState& key = keys[Index(event.key)];
            // A second KeyDown without a KeyUp between them does not report the key as newly
            // pressed.
            if (!key.held) key.down = anyKeyDown = true;
            key.held = true;
            break;
        }
        case Kind::KeyUp: {
            KeyState& key = keys[Index(event.key)];
            if (key.held) key.up = true;
            key.held = false;
            break;
        }
    }
}

int InputSystem::FindTouch(int fingerId) const {
    for (int i = 0; i < touchCount; ++i) {
        if (touches[i].fingerId == fingerId) return i;
    }
    return -1;
}

void InputSystem::ApplyFinger(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    int index = FindTouch(event.button);
    if (event.kind == Kind::FingerDown && index < 0) {
        if (touchCount == MaxTouches) return;
        index = touchCount++;
        touches[index] = Touch{event.button, event.position, Vector2(0.0f), TouchPhase::Began};
        touchStartOfFrame[index] = event.position;
    }
    // Moves and releases of a finger that was never given a slot end here.
    if (index < 0) return;
    Touch& t = touches[index];
    t.position = event.position;
    // Measured from the start of the frame, so several moves add up: from x = 100 to 104 and then
    // 110 gives 10, not 6.
    t.deltaPosition = t.position - touchStartOfFrame[index];
    // A finger that lands and moves in one frame stays Began, or game code would miss its start.
    if (event.kind == Kind::FingerMove && t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    if (event.kind == Kind::FingerUp) t.phase = TouchPhase::Ended;
    // The first finger also acts as the primary pointer, as on a phone.
    if (index == 0) {
        const Kind mouseKind = event.kind == Kind::FingerDown ? Kind::PointerDown
                               : event.kind == Kind::FingerUp ? Kind::PointerUp
                                                              : Kind::PointerMove;
        Apply(InputEvent{mouseKind, 0, event.position, KeyCode::None});
    }
}

}  // namespace engine
