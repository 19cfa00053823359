#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::detail::synth {

/// A stereo sheet that sounds are written onto before they become a clip. A looping
/// track wraps what runs past its end round to its start, so the loop is seamless.
class Track {
public:
    Track(float rate, float seconds, bool looping);

    float Rate() const { return rate; }
    int Frames() const { return static_cast<int>(left.size()); }
    /// Seconds at frame `frame`.
    float TimeAt(int frame) const { return static_cast<float>(frame) / rate; }
    /// The frame at `seconds`.
    int FrameAt(float seconds) const { return static_cast<int>(seconds * rate); }
    /// How loud a sound placed at `pan` (-1 left, 0 centre, 1 right) is on each side, at constant power.
    struct Panning {
        float left;
        float right;
    };
    static Panning Pan(float pan);

    /// Adds a sample at `frame`, placed by `pan` (-1 left, 0 centre, 1 right) at constant power.
    void Add(int frame, float value, float pan = 0.0f) {
        Add(frame, value, pan == 0.0f ? Centre() : Pan(pan));
    }
    /// Adds a sample at `frame` with a panning worked out once for many samples.
    void Add(int frame, float value, const Panning& panning);
    /// Scales the track so its loudest sample is `peak` and makes it a clip (mono
    /// when `mono`); a one-off gets a short fade so its end never clicks.
    AudioClipRef Finish(std::string name, float peak, bool mono) const;

private:
    static const Panning& Centre();

    float rate;
    bool looping;
    std::vector<float> left;
    std::vector<float> right;
};

}  // namespace engine::detail::synth
