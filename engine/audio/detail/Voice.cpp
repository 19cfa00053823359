#include "engine/audio/detail/Voice.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void Voice::Start(AudioClipRef newClip, double frame, float gain) {
    clip = std::move(newClip);
    position = frame;
    // The next block's ramp then starts from this gain, not from the previous clip's.
    lastGain = gain;
}

template <class EachFrame>
bool Voice::Step(size_t frames, float gain, double step, bool loop, EachFrame each) {
    const int length = clip->Samples();
    for (size_t i = 0; i < frames; ++i) {
        // Tested before each read; a one-off that ends mid-block leaves the rest of the output
        // untouched.
        if (position >= length) {
            if (!loop) {
                position = length;
                lastGain = gain;
                return false;
            }
            // The overshoot is kept: in a 1000-frame clip, 1000.5 wraps to 0.5.
            position = std::fmod(position, static_cast<double>(length));
        }
        const int first = static_cast<int>(position);
        each(i, first, static_cast<float>(position - first));
        position += step;
    }
    lastGain = gain;
    // A one-off that ends exactly on the block edge is reported now, not a block later.
    if (position < length) return true;
    if (loop) {
        position = std::fmod(position, static_cast<double>(length));
        return true;
    }
    position = length;
    return false;
}

bool Voice::Mix(std::span<float> out, float gain, double step, bool loop) {
    const AudioClip& source = *clip;
    const int length = source.Samples();
    const bool stereo = source.Channels() == 2;
    const size_t frames = out.size() / 2;
    const float startGain = lastGain;
    const float gainStep = (gain - startGain) / static_cast<float>(frames);
    return Step(frames, gain, step, loop, [&](size_t i, int first, float frac) {
        // Past the last frame a looping clip blends into its start; a one-off holds its end.
        const int second = first + 1 < length ? first + 1 : (loop ? 0 : first);
        const float left =
            source.Sample(first, 0) + (source.Sample(second, 0) - source.Sample(first, 0)) * frac;
        const float right =
            stereo ? source.Sample(first, 1) + (source.Sample(second, 1) - source.Sample(first, 1)) * frac
                   : left;
        // Using i + 1 lands the last frame on the target: 0 to 1 over 4 frames gives 0.25, 0.5,
        // 0.75, 1.
        const float g = startGain + gainStep * static_cast<float>(i + 1);
        out[i * 2] += left * g;
        out[i * 2 + 1] += right * g;
    });
}

bool Voice::Advance(size_t frames, float gain, double step, bool loop) {
    const int length = clip->Samples();
    // At the clip's own rate from a whole frame, each step is exact, so one jump lands where
    // the walk frame by frame would.
    const bool whole =
        step == 1.0 && length > 0 && position >= 0.0 && position < 0x1p52 && position == std::floor(position);
    if (!whole) return Step(frames, gain, step, loop, [](size_t, int, float) {});
    lastGain = gain;
    const double end = position + static_cast<double>(frames);
    if (loop) {
        position = std::fmod(end, static_cast<double>(length));
        return true;
    }
    position = std::min(end, static_cast<double>(length));
    return end < length;
}

}  // namespace engine::detail
