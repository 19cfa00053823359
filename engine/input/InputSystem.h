/*
 * Holds the input state that game code reads during a frame, fed by a queue that back ends fill
 * between frames. Held flags last until a release, while down and up flags last for one frame.
 * Queries only read this state; it changes in RunPhase.
 */
#pragma once
#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

/// Collects input events between frames and turns them into this frame's state.
/// The primary pointer is mouse button 0 or, on a touch screen, the first finger.
class InputSystem final : public EngineSystem {
public:
    static constexpr int MaxTouches = 10;
    static constexpr int MouseButtons = 3;

    explicit InputSystem(Engine& engine);
    static InputSystem& Get() { return Engine::Current().System<InputSystem>(); }

    /// Queues an event for the next frame.
    void Queue(const InputEvent& event);
    void RunPhase(Phase phase) override;

    bool ButtonHeld(int button) const { return InRange(button) && held[button]; }
    bool ButtonDown(int button) const { return InRange(button) && down[button]; }
    bool ButtonUp(int button) const { return InRange(button) && up[button]; }
    Vector2 PointerPosition() const { return pointer; }
    Vector2 PointerDelta() const { return pointer - previousPointer; }
    int TouchCount() const { return touchCount; }
    // Indexes below TouchCount() are the current touches. A negative index becomes a huge size_t,
    // which at() rejects by throwing.
    const Touch& GetTouch(int index) const { return touches.at(static_cast<size_t>(index)); }
    bool KeyHeld(KeyCode key) const { return keys[Index(key)].held; }
    bool KeyDown(KeyCode key) const { return keys[Index(key)].down; }
    bool KeyUp(KeyCode key) const { return keys[Index(key)].up; }
    bool AnyKeyDown() const { return anyKeyDown; }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    // Guards the button arrays: a button outside 0 to 2, such as -1 for an unknown mouse button,
    // reads as not pressed and sets no flag.
    static bool InRange(int button) { return button >= 0 && button < MouseButtons; }
    // Key codes index the array directly, so their values must stay below KeyCode::Count.
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    void BeginFrame();
    void Apply(const InputEvent& event);
    void ApplyFinger(const InputEvent& event);
    int FindTouch(int fingerId) const;

    std::vector<InputEvent> queued;
    std::vector<InputEvent> applying;
    std::array<bool, MouseButtons> held{};
    std::array<bool, MouseButtons> down{};
    std::array<bool, MouseButtons> up{};
    Vector2 pointer{0.0f};
    Vector2 previousPointer{0.0f};
    std::array<Touch, MaxTouches> touches{};
    // Runs parallel to `touches`: the same slot in both belongs to the same finger, so they must
    // be moved together.
    std::array<Vector2, MaxTouches> touchStartOfFrame{};
    // Slots from this index on hold no current touch.
    int touchCount = 0;
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys{};
    bool anyKeyDown = false;
};

}  // namespace engine
