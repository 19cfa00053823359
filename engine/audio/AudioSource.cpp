#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Misuse.h"

namespace engine {

AudioSource::~AudioSource() {
    // The system holds raw pointers to this source in its list and its one-shot slots, so both
    // must be cleared; before Awake there are none.
    if (system) {
        system->StopOneShots(*this);
        system->Unregister(*this);
    }
}

void AudioSource::SetClip(AudioClipRef value) {
    if (value == clip) return;
    if (playing) Stop();
    clip = std::move(value);
    // A stopped source may still hold a position that was set for the old clip.
    voice.position = 0.0;
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    ReportMisuse({"AudioSource", Name()}, "activate its object and enable the source first",
                 "{} ignored because the source is inactive or disabled", what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        ReportMisuse({"AudioSource", Name()}, "call SetClip first", "Play without a clip");
        return;
    }
    // A stopped source starts where SetTimeSamples put it; a playing or ended one starts over.
    const bool resume = !playing && !paused && voice.position < clip->Samples();
    paused = false;
    playing = true;
    voice.Start(clip, resume ? voice.position : 0.0, MixGain(1.0f));
    system->Register(*this);
}

void AudioSource::PlayOneShot(AudioClipRef oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!oneShot) {
        ReportMisuse({"AudioSource", Name()}, "pass a clip", "PlayOneShot without a clip");
        return;
    }
    if (system->StartOneShot(*this, std::move(oneShot), std::max(volumeScale, 0.0f))) system->Register(*this);
}

void AudioSource::Pause() {
    // An idle source ignores Pause, so a one-shot started later is not held back by it.
    if (playing || oneShots > 0) paused = true;
}

void AudioSource::UnPause() {
    paused = false;
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    voice.position = 0.0;
    voice.clip.reset();
    if (system) {
        system->StopOneShots(*this);
        system->Unregister(*this);
    }
}

bool AudioSource::IsPlaying() const {
    return !paused && (playing || oneShots > 0);
}

int AudioSource::TimeSamples() const {
    return clip ? static_cast<int>(voice.position) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    // The last frame is the furthest allowed, so Play on a stopped source resumes there rather
    // than starting over.
    if (clip) voice.position = std::clamp(samples, 0, clip->Samples() - 1);
}

float AudioSource::Time() const {
    return clip ? static_cast<float>(TimeSamples()) / static_cast<float>(clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (clip) SetTimeSamples(static_cast<int>(seconds * static_cast<float>(clip->Frequency())));
}

void AudioSource::Awake() {
    system = &AudioSystem::Get();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::MixGain(float scale) const {
    if (mute) return 0.0f;
    const float group =
        outputAudioMixerGroup ? outputAudioMixerGroup->OutputGain() : system->Mixer().Master().OutputGain();
    return std::clamp(volume, 0.0f, 1.0f) * scale * group;
}

double AudioSource::Step(const AudioClip& of, int outputFrequency) const {
    // Clip frames per output frame: a 44100 Hz clip at pitch 2 into 48000 Hz output steps 88200 /
    // 48000 = 1.8375.
    return static_cast<double>(std::clamp(pitch, 0.0f, 3.0f)) * of.Frequency() / outputFrequency;
}

}  // namespace engine
