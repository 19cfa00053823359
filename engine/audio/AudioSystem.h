#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/detail/AudioBackend.h"
#include "engine/audio/detail/Voice.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

/// Mixes every playing source once per frame on the main thread, into an SDL device
/// when the game has a window, or silently (same mixing, nothing heard) in headless
/// runs, tests and when no sound card exists. Nothing is allocated while mixing.
class AudioSystem final : public EngineSystem {
public:
    /// The rate everything is mixed at, in hertz.
    static constexpr int OutputFrequency = 48000;
    /// Frames mixed in one pass; frames longer than this mix in several passes.
    static constexpr int BlockFrames = 512;
    /// How many one-shots can sound at once across all sources.
    static constexpr int MaxOneShots = 64;

    /// Opens the sound card when SDL already shows a real window; otherwise mixes silently.
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The audio system of the current engine.
    static AudioSystem& Get() { return Engine::Current().System<AudioSystem>(); }

    /// Mixes what this frame's time owes to the back end (in the Draw phase).
    void RunPhase(Phase phase) override;

    /// Opens the sound card, or SDL's dummy driver when there is none (paced like a device,
    /// heard by no one); false when neither opens and the mix stays silent.
    bool OpenDevice();
    /// Closes the device and mixes silently from now on.
    void UseSilence();
    /// True while the mix reaches a sound card.
    bool Audible() const { return backend->Audible(); }

    /// The game's mixer: groups "Master", "Music" (under Master) and "Fx" (under Master),
    /// with the exposed volumes "MasterVolume", "MusicVolume" and "FxVolume" in decibels.
    AudioMixer& Mixer() { return mixer; }

    /// Starts recording the mixed output (interleaved stereo), up to `maxFrames` frames.
    void StartCapture(int maxFrames);
    /// What was recorded since StartCapture.
    std::span<const float> Captured() const { return captured; }
    void StopCapture();

    /// Sources with a clip under way or one-shots sounding.
    int PlayingSources() const { return static_cast<int>(playingSources.size()); }

private:
    friend class AudioSource;

    struct OneShot {
        detail::Voice voice;
        AudioSource* source = nullptr;  // nullptr: the slot is free
        float volumeScale = 1.0f;
    };

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void RefreshRegistration(AudioSource& source);
    bool StartOneShot(AudioSource& source, AudioClipRef clip, float volumeScale);
    void StopOneShots(AudioSource& source);
    void MixBlock(int frames);
    void MixSources(std::span<float> out);
    void MixOneShots(std::span<float> out);
    void Deliver(std::span<float> out);
    /// Mixes `voice` into `out`, or only moves it on when the block is not heard.
    bool Play(detail::Voice& voice, std::span<float> out, float gain, double step, bool loop) const;

    AudioMixer mixer{"Main"};
    std::unique_ptr<detail::AudioBackend> backend;
    std::vector<AudioSource*> playingSources;
    std::array<OneShot, MaxOneShots> oneShots;
    std::vector<float> block;
    std::vector<float> captured;
    size_t captureLimit = 0;
    /// Whether the block being mixed reaches a device or the capture.
    bool heard = true;
    Engine& engine;
};

}  // namespace engine
