#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/Voice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioMixerGroup;
class AudioSystem;

/// Plays clips from a game object. Volume, pitch, loop, mute and the output group are
/// read every mix, so they can change while the clip plays. Deactivating the object or
/// disabling the source stops it; enabling it again plays the clip if playOnAwake is set.
class AudioSource final : public Behaviour {
public:
    ~AudioSource() override;

    /// Loudness, 0 to 1.
    float volume = 1.0f;
    /// Playback speed and pitch together, 0 to 3 (2 plays an octave up in half the time).
    float pitch = 1.0f;
    /// Starts the clip over when it ends.
    bool loop = false;
    /// Plays the clip whenever the source becomes active and enabled.
    bool playOnAwake = true;
    /// Silences the source; it keeps advancing.
    bool mute = false;
    /// The mixer group the source feeds; nullptr feeds the default mixer's master group.
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    /// The clip Play plays.
    const AudioClipRef& Clip() const { return clip; }
    /// Changes the clip; a source playing another clip stops.
    void SetClip(AudioClipRef value);

    /// Plays the clip from the start (or from the position set while stopped).
    void Play();
    /// Plays `oneShot` once on top of whatever the source plays, scaled by `volumeScale`;
    /// it follows the source's volume, pitch, group, pause and stop but not its position.
    void PlayOneShot(AudioClipRef oneShot, float volumeScale = 1.0f);
    /// Holds the clip and one-shots where they are.
    void Pause();
    /// Continues after Pause.
    void UnPause();
    /// Stops the clip and one-shots; the position goes back to 0.
    void Stop();

    /// True while the clip or a one-shot sounds (false when paused).
    bool IsPlaying() const;
    /// True after Pause until UnPause, Play or Stop.
    bool IsPaused() const { return paused; }
    /// Position in the clip, in clip samples; a clip that ended reads its length until played again.
    int TimeSamples() const;
    /// Moves to a position in clip samples (clamped to the clip).
    void SetTimeSamples(int samples);
    /// Position in the clip in seconds.
    float Time() const;
    /// Moves to a position in seconds.
    void SetTime(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    /// Gain and clip step per output frame of the mix now.
    float MixGain(float scale) const;
    double Step(const AudioClip& of, int outputFrequency) const;
    bool CanPlay(const char* what) const;

    AudioClipRef clip;
    detail::Voice voice;
    bool playing = false;  // the clip (not counting one-shots) is under way
    bool paused = false;
    int oneShots = 0;               // kept by the system
    int activeSlot = -1;            // place in the system's list of playing sources
    AudioSystem* system = nullptr;  // the engine's mixer, found on waking
};

}  // namespace engine
