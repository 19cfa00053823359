#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {
class Window;
}

namespace Bot {

/// The bot's finger and clock: it runs the engine's frames and touches the screen only
/// through the virtual pointer, as a player's finger would.
class BotFinger {
public:
    explicit BotFinger(engine::Engine& engine) : engine(engine) {}

    /// Runs `frames` frames of one physics step each.
    void Step(int frames = 1);
    /// Runs after every frame (a drawing run waits there until the frame is drawn).
    std::function<void()> afterFrame;
    /// From now on waits after every frame until it is drawn and hands `window`'s events and
    /// size to the engine: the offscreen driver queues frames without end.
    void DrawEveryFrame(engine::Window& window);
    /// Runs frames until at least `seconds` of frame time have passed.
    void StepSeconds(float seconds);
    /// One frame of `idleSteps` physics steps: how the bot lets time pass while it only watches.
    void Wait();
    /// Waits frame by frame until at least `seconds` of frame time have passed.
    void WaitSeconds(float seconds);
    /// Waits frame by frame until `done` holds; false when `seconds` passed first.
    bool WaitUntil(const std::function<bool()>& done, float seconds);
    /// After a tap that starts a rewarded video: sits through it until the overlay goes (it pays
    /// at its end), for at most 30 s.
    void SitThroughVideo();
    /// Waits (at most `seconds`) until the battle camera has come to rest, as a player waits to see.
    void WaitForTheView(float seconds);
    /// Physics steps in a frame while the bot only watches (a slower phone's frame rate);
    /// frames with the finger on the screen are always one step.
    int idleSteps = 1;
    /// Seconds of frame time since the engine started.
    double Seconds() const { return engine.time.unscaledTime; }
    /// Puts the pointer down at a pixel position and runs a frame.
    void Press(engine::Vector2 position);
    /// Moves the held pointer to `to` over `frames` frames.
    void Drag(engine::Vector2 to, int frames);
    /// Lifts the pointer where it is and runs a frame.
    void Release();
    /// Taps the centre of the active UI element `name` when nothing covers it; false otherwise.
    bool Tap(std::string_view name);
    /// Name of what a finger would touch at the centre of the active UI element `name`.
    std::string TopAt(std::string_view name) const;
    /// A finger at the centre of the active UI element `name` would touch it (nothing covers it).
    static bool Reachable(std::string_view name);

private:
    static bool ReachableAt(std::string_view name, engine::Vector2& point);
    static engine::GameObject* TopObjectAt(std::string_view name, engine::Vector2& point);

    engine::Engine& engine;
    engine::Vector2 pointer{0.0f};
};

}  // namespace Bot
