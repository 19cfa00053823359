#pragma once
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

/// Making and ending tweens from game code (the current engine's TweenSystem).
class Tweens {
public:
    /// A value tween through a getter and setter; see TweenSystem::To.
    template <class T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, const T& end, float seconds,
                    const Object* target = nullptr) {
        return TweenSystem::Get().To<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), end,
                                        seconds, target);
    }
    /// An empty sequence to append tweens to.
    static Sequence CreateSequence() { return TweenSystem::Get().CreateSequence(); }
    /// Calls `callback` after `seconds`.
    static Tween DelayedCall(float seconds, TweenCallback callback, bool unscaled = false) {
        return TweenSystem::Get().DelayedCall(seconds, std::move(callback), unscaled);
    }
    /// Kills the tweens of `target` (or of its components); with `complete` they end first.
    static int Kill(const Object& target, bool complete = false) {
        return TweenSystem::Get().Kill(target, complete);
    }
    /// Kills every tween.
    static void KillAll(bool complete = false) { TweenSystem::Get().KillAll(complete); }
    /// The easing of new tweens that set none.
    static void SetDefaultEase(Ease ease) { TweenSystem::Get().SetDefaultEase(ease); }
};

}  // namespace engine
