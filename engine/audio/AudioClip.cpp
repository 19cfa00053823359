#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Misuse.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    if (samples < 1 || channels < 1 || channels > 2 || frequency < 1000 || frequency > 192000) {
        ReportMisuse({"AudioClip", name}, "give at least one sample, 1 or 2 channels and 1000 to 192000 Hz",
                     "{} samples, {} channels at {} Hz is not a usable format (made a one-sample mono clip "
                     "instead)",
                     samples, channels, frequency);
        return std::make_shared<AudioClip>(std::move(name), 1, 1, 44100);
    }
    return std::make_shared<AudioClip>(std::move(name), samples, channels, frequency);
}

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name(std::move(name)),
      samples(samples),
      channels(channels),
      frequency(frequency),
      data(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.0f) {}

bool AudioClip::SetData(std::span<const float> values, int offsetSamples) {
    const size_t start = static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(channels);
    if (offsetSamples < 0 || start + values.size() > data.size()) {
        ReportMisuse({"AudioClip", name}, "pass values that fit the clip",
                     "{} values from frame {} do not fit in {} frames of {} channels", values.size(),
                     offsetSamples, samples, channels);
        return false;
    }
    std::copy(values.begin(), values.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= samples) {
        ReportMisuse({"AudioClip", name}, "read from a frame inside the clip",
                     "frame {} is outside its {} frames", offsetSamples, samples);
        return false;
    }
    size_t from = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels);
    for (float& value : out) {
        value = data[from];
        from = (from + 1) % data.size();
    }
    return true;
}

}  // namespace engine
