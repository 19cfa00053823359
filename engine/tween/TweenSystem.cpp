/*
 * Connects the tween pool to the engine's update phases and makes the tweens that need no getter
 * or setter. One object is registered for both the fixed and the frame phase, and RunPhase picks
 * the update type and time steps to hand to the pool.
 */
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : engine(engine) {
    engine.RunInPhase(Phase::FixedTweens, *this);
    engine.RunInPhase(Phase::FrameTweens, *this);
}

TweenSystem::~TweenSystem() = default;

Sequence TweenSystem::CreateSequence() {
    const int index = pool.Create(detail::ValueKind::Sequence, 0.0f, nullptr, defaultEase);
    pool.Hot(index).ease = Ease::Linear;  // children carry their own easing
    return Sequence(Tween(index, pool.Hot(index).generation));
}

Tween TweenSystem::DelayedCall(float seconds, TweenCallback callback, bool unscaled) {
    const int index = pool.Create(detail::ValueKind::None, 0.0f, nullptr, defaultEase);
    detail::TweenRecord& r = pool.Hot(index);
    // The whole wait is the delay of a zero-length tween, so its completion notice serves as the
    // call.
    r.delay = seconds;
    r.Set(detail::TweenRecord::FlagUnscaled, unscaled);
    pool.Cold(index).onComplete = std::move(callback);
    return {index, r.generation};
}

int TweenSystem::Kill(const Object& target, bool complete) {
    return pool.KillTarget(target, complete);
}

void TweenSystem::KillAll(bool complete) {
    pool.KillAll(complete);
}

void TweenSystem::RunPhase(Phase phase) {
    const TimeState& t = engine.time;
    if (phase == Phase::FrameTweens) {
        pool.Run(UpdateType::Frame, t.deltaTime, t.unscaledDeltaTime);
    } else if (phase == Phase::FixedTweens) {
        // A step stands for fixedDeltaTime of game time, so 1/timeScale of it in unscaled time.
        const float unscaled = t.timeScale > 0.0f ? t.fixedDeltaTime / t.timeScale : 0.0f;
        // At timeScale 0.5 a step of 0.02 counts as 0.04 unscaled seconds; at timeScale 0 it
        // counts as none, which avoids dividing by zero.
        pool.Run(UpdateType::Fixed, t.fixedDeltaTime, unscaled);
    }
}

}  // namespace engine
