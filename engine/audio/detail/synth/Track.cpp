#include "engine/audio/detail/synth/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail::synth {

// At least one frame is allocated, so the wrap in Add never divides by zero.
Track::Track(float rate, float seconds, bool looping)
    : rate(rate),
      looping(looping),
      left(static_cast<size_t>(std::max(seconds * rate, 1.0f)), 0.0f),
      right(left.size(), 0.0f) {}

Track::Panning Track::Pan(float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    return {std::cos(angle), std::sin(angle)};
}

const Track::Panning& Track::Centre() {
    static const Panning centre = Pan(0.0f);
    return centre;
}

void Track::Add(int frame, float value, const Panning& panning) {
    if (frame < 0) return;
    auto at = static_cast<size_t>(frame);
    if (at >= left.size()) {
        if (!looping) return;
        at %= left.size();
    }
    // Constant power, scaled so a centred sound keeps its level on each side.
    left[at] += value * panning.left * std::numbers::sqrt2_v<float>;
    right[at] += value * panning.right * std::numbers::sqrt2_v<float>;
}

AudioClipRef Track::Finish(std::string name, float peak, bool mono) const {
    float loudest = 0.0f;
    for (size_t i = 0; i < left.size(); ++i) {
        // The peak is measured on what will be written, so mono uses the mixdown, where opposite
        // sides can cancel.
        const float sample =
            mono ? (left[i] + right[i]) * 0.5f : std::max(std::abs(left[i]), std::abs(right[i]));
        loudest = std::max(loudest, std::abs(sample));
    }
    // A peak of 0.8 with a loudest sample of 1.6 scales by 0.5; a silent track stays silent.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    const int channels = mono ? 1 : 2;
    auto clip = AudioClip::Create(std::move(name), Frames(), channels, static_cast<int>(rate));
    std::vector<float> data(left.size() * static_cast<size_t>(channels));
    // The fade covers the last 5 ms, 220 frames at 44100 Hz. A looping track has none, since a dip
    // would be heard at each wrap.
    const size_t fade = looping ? 0 : std::min(left.size(), static_cast<size_t>(rate * 0.005f));
    for (size_t i = 0; i < left.size(); ++i) {
        const size_t fromEnd = left.size() - i;
        const float tail = fromEnd < fade ? static_cast<float>(fromEnd) / static_cast<float>(fade) : 1.0f;
        const float gain = scale * tail;
        if (mono) {
            data[i] = (left[i] + right[i]) * 0.5f * gain;
        } else {
            data[i * 2] = left[i] * gain;
            data[i * 2 + 1] = right[i] * gain;
        }
    }
    clip->SetData(data);
    return clip;
}

}  // namespace engine::detail::synth
