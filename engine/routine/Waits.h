#pragma once
// The things a routine can co_await.
#include <utility>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

namespace detail {
/// Shared part of the waits: suspend the calling routine in the scheduler.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
inline void SuspendFor(Routine::Handle h, WaitKind kind, double until = 0.0,
                       bool (*condition)(const void*) = nullptr, const void* state = nullptr) {
    RoutineScheduler::Get().Suspend(h.promise().record, kind, until, condition, state);
}
}  // namespace detail

/// Resumes in the next frame, after Update.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { detail::SuspendFor(h, WaitKind::Frame); }
};

/// Resumes after `seconds` of scaled game time (at least one frame later).
struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle h) const {
        detail::SuspendFor(h, WaitKind::Seconds, Engine::Current().time.time + seconds);
    }
    float seconds;
};

/// Resumes after `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle h) const {
        detail::SuspendFor(h, WaitKind::RealSeconds, Engine::Current().time.realTime + seconds);
    }
    float seconds;
};

/// Resumes in the next physics step, after FixedUpdate.
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { detail::SuspendFor(h, WaitKind::FixedStep); }
};

/// Resumes in this frame once animation and LateUpdate have run.
struct WaitAfterAnimation : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { detail::SuspendFor(h, WaitKind::AfterAnimation); }
};

/// Resumes at the next low-rate tick.
struct WaitForLowRateTick : detail::WaitBase {
    void await_suspend(Routine::Handle h) const { detail::SuspendFor(h, WaitKind::LowRateTick); }
};

/// Resumes in the first later frame in which `condition()` is true (tested after Update).
template <class Condition>
struct WaitUntil {
    explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
    bool await_ready() { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendFor(h, WaitKind::Condition, 0.0, &Poll, this);
    }
    void await_resume() const noexcept {}
    static bool Poll(const void* self) { return const_cast<WaitUntil*>(static_cast<const WaitUntil*>(self))->condition(); }
    Condition condition;
};

/// Resumes in the first later frame in which `condition()` is false.
template <class Condition>
auto WaitWhile(Condition condition) {
    return WaitUntil([c = std::move(condition)]() mutable { return !c(); });
}

/// Resumes once another routine has ended (at once if it already has).
struct WaitForRoutine {
    explicit WaitForRoutine(RoutineHandle other) : other(other) {}
    bool await_ready() const { return !RoutineScheduler::Get().IsRunning(other); }
    void await_suspend(Routine::Handle h) const { RoutineScheduler::Get().WaitFor(h.promise().record, other); }
    void await_resume() const noexcept {}
    RoutineHandle other;
};

}  // namespace engine
