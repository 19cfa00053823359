#pragma once

namespace engine {

/// What a suspended routine waits for.
enum class WaitKind {
    Frame,             // the next frame, after Update
    Seconds,           // scaled game time
    RealSeconds,       // real time, unaffected by the time scale
    FixedStep,         // the next physics step, after FixedUpdate
    AfterAnimation,    // this frame, after animation and LateUpdate
    LowRateTick,       // the next low-rate tick
    Condition,         // a condition polled every frame, after Update
};

}  // namespace engine
