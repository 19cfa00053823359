#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory as float PCM samples in [-1, 1], channels interleaved.
/// Clips are shared: sources keep the clip alive while they play it.
class AudioClip {
public:
    /// An empty (silent) clip of `samples` frames; log and clamp when the format is unusable.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    /// A silent clip of a format already checked (Create checks it).
    AudioClip(std::string name, int samples, int channels, int frequency);

    /// The name sounds are looked up by.
    const std::string& Name() const { return name; }
    /// Frames per channel.
    int Samples() const { return samples; }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return channels; }
    /// Sample rate in hertz.
    int Frequency() const { return frequency; }
    /// Length in seconds.
    float Length() const { return static_cast<float>(samples) / static_cast<float>(frequency); }

    /// Copies interleaved samples into the clip from frame `offsetSamples`; returns false
    /// (and copies nothing) when they would not fit.
    bool SetData(std::span<const float> data, int offsetSamples = 0);
    /// Copies interleaved samples out of the clip from frame `offsetSamples`, wrapping at its end.
    bool GetData(std::span<float> data, int offsetSamples = 0) const;
    /// One sample of one channel; `frame` must be inside the clip.
    float Sample(int frame, int channel) const {
        return data[static_cast<size_t>(frame) * static_cast<size_t>(channels) +
                    static_cast<size_t>(channel)];
    }
    /// Every interleaved sample.
    std::span<const float> Data() const { return data; }

private:
    std::string name;
    int samples;
    int channels;
    int frequency;
    std::vector<float> data;
};

/// How clips are held by sources and catalogues.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
