#pragma once
#include <cstdint>
#include <string_view>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class GameObject;

/// A small value that refers to a running tween of the current engine. It carries the
/// generation of its record, so once the tween is killed or completed (and its record
/// reused) the handle reads as dead and every call on it does nothing.
///
///     TransformTweens::Scale(button, 1.0f, 0.2f).SetDelay(0.5f).SetEase(Ease::OutBack)
///         .OnComplete([this] { ready = true; });
///
/// Settings return the handle for chaining. A tween inside a sequence is played by the
/// sequence: its timing is fixed once added, and it cannot be paused or killed on its own.
class Tween {
public:
    Tween() = default;

    /// The easing of the tween (the engine default, out-quadratic, unless set).
    Tween& SetEase(Ease ease);
    /// The easing named as in level data ("InOutSine"); an unknown name logs and keeps the current one.
    Tween& SetEase(std::string_view name);
    /// Eases along `curve` from its first key's time to its last; the curve is copied.
    Tween& SetEase(const AnimationCurve& curve);
    /// Waits `seconds` before beginning (the start value is read when it begins).
    Tween& SetDelay(float seconds);
    /// Plays `count` times (-1: for ever) in the given way.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Advances per frame or per physics step, by scaled or unscaled time.
    Tween& SetUpdate(UpdateType update, bool unscaled = false);
    /// Advances per frame, by unscaled time when `unscaled`.
    Tween& SetUpdate(bool unscaled) { return SetUpdate(UpdateType::Frame, unscaled); }
    /// Ties the tween to the life of `object` (and to its active state if asked).
    Tween& SetLink(GameObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    /// Reads the end value as an offset from the start value.
    Tween& SetRelative(bool relative = true);

    /// Runs when the tween begins, after its delay.
    Tween& OnStart(TweenCallback callback);
    /// Runs after every update of the value.
    Tween& OnUpdate(TweenCallback callback);
    /// Runs at the end of every loop.
    Tween& OnStepComplete(TweenCallback callback);
    /// Runs once at the end of the last loop (never for infinite loops unless completed).
    Tween& OnComplete(TweenCallback callback);
    /// Runs when the tween ends for any reason, after OnComplete.
    Tween& OnKill(TweenCallback callback);

    /// Stops advancing; the value stays where it is.
    void Pause();
    /// Advances again after Pause.
    void Play();
    /// Rewinds to the start values and plays from the beginning, delay included.
    void Restart();
    /// Jumps to the end value (its notices fire) and ends. Infinite loops end after the current loop.
    void Complete();
    /// Ends the tween where it is; with `complete`, jumps to the end first.
    void Kill(bool complete = false);

    /// True until the tween is killed or completed.
    bool IsActive() const;
    /// True while active and not paused.
    bool IsPlaying() const;
    /// Seconds played since the delay ended, over all loops.
    float Elapsed() const;
    /// Seconds of one loop (of a sequence: of its whole content).
    float Duration() const;
    /// Loops finished so far.
    int CompletedLoops() const;

    /// Handles are equal when they name the same tween.
    friend bool operator==(const Tween&, const Tween&) = default;

    /// For the tween module: a handle to record `index` of `generation`.
    Tween(int index, std::uint32_t generation) : index(index), generation(generation) {}
    /// The record and its generation, for the tween module.
    int Index() const { return index; }
    std::uint32_t Generation() const { return generation; }

private:
    int index = -1;
    std::uint32_t generation = 0;
};

}  // namespace engine
