#pragma once
#include <span>

namespace engine::detail {

/// Where mixed sound goes. The mixer asks each frame how much to mix, mixes it on the
/// main thread and hands it over as interleaved stereo frames.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Frames to mix now, given that `seconds` of unscaled time passed since the last frame.
    virtual int FramesWanted(float seconds) = 0;
    /// Takes mixed frames.
    virtual void Submit(std::span<const float> frames) = 0;
    /// True when the sound reaches a device.
    virtual bool Audible() const = 0;
};

}  // namespace engine::detail
