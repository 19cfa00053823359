#pragma once

namespace engine {

/// The steps of one frame that engine systems hook into, in the order they run.
/// The behaviours' own hooks run between them (see Engine::Frame).
enum class Phase {
    Input,          // read the pointer, touches and keys
    FixedRoutines,  // per physics step, after FixedUpdate: routines waiting for the step
    FixedTweens,    // per physics step: tweens that update in the step
    Simulate,       // per physics step: the physics simulation
    Contacts,       // per physics step: contact and trigger hooks
    FrameRoutines,  // after Update: routines waiting for a frame, seconds or a condition
    FrameTweens,    // after those routines: tweens that update per frame
    Animation,      // animation controllers and players
    LateRoutines,   // after LateUpdate: routines waiting for the end of animation
    LowRateTick,    // a few times per second of real time
    EndOfFrame,     // scene loads; destruction follows
    Draw,           // drawing and presenting
    Count
};

}  // namespace engine
