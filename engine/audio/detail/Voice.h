#pragma once
#include <cstddef>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine::detail {

/// One clip being played: where in the clip it is and the gain it was last mixed at
/// (gain changes are ramped over a block so volume moves never click).
struct Voice {
    AudioClipRef clip;
    double position = 0.0;  // in clip frames
    float lastGain = 0.0f;

    /// Restarts `newClip` at `frame`, at `gain` with no ramp.
    void Start(AudioClipRef newClip, double frame, float gain);
    /// Adds this voice into `out` (interleaved stereo), stepping `step` clip frames per
    /// output frame. Returns false when a clip that does not loop has ended.
    bool Mix(std::span<float> out, float gain, double step, bool loop);
    /// Moves on as Mix would over `frames` output frames, adding nothing: for output no one hears.
    bool Advance(size_t frames, float gain, double step, bool loop);

private:
    /// The stepping both share; `each(frame, first, frac)` is called for every frame the clip covers.
    template <class EachFrame>
    bool Step(size_t frames, float gain, double step, bool loop, EachFrame each);
};

}  // namespace engine::detail
