#pragma once
#include "engine/tween/Tween.h"

namespace engine {

/// A tween that plays other tweens on a timeline. Build it in the frame it is made:
///
///     Sequence s = Tweens::CreateSequence();
///     s.AppendInterval(0.5f).Append(TransformTweens::Scale(t, 1.0f, 0.2f))
///      .Append(TransformTweens::PunchScale(t, Vector3(0.2f), 1.0f, 5, 1.0f));
///
/// Added tweens leave the system's care and play as the sequence's children; the sequence
/// loops, nests in other sequences, is killed and completed like any tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Tween tween) : Tween(tween) {}

    /// Adds `tween` at the end of the timeline.
    Sequence& Append(Tween tween);
    /// Adds `tween` at the same time as the previously added one.
    Sequence& Join(Tween tween);
    /// Adds `tween` at `time` seconds from the start.
    Sequence& Insert(float time, Tween tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds `seconds` of nothing at the start, moving everything later.
    Sequence& PrependInterval(float seconds);
    /// Calls `callback` when playback reaches the current end.
    Sequence& AppendCallback(TweenCallback callback);
    /// Calls `callback` when playback reaches `time`.
    Sequence& InsertCallback(float time, TweenCallback callback);

private:
    bool Add(float time, Tween tween);
};

}  // namespace engine
