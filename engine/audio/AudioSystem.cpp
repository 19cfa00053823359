#include "engine/audio/AudioSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/SdlBackend.h"
#include "engine/audio/detail/SilentBackend.h"

namespace engine {

namespace {
// Below this level the mix passes untouched; above it peaks are bent smoothly under 1,
// so many sounds at once saturate instead of wrapping or clicking.
constexpr float KneeStart = 0.8f;

// Continuous at the knee and keeps the sign: 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.952, and
// larger sizes approach 1.
float SoftClip(float value) {
    const float size = std::abs(value);
    if (size <= KneeStart) return value;
    const float bent = KneeStart + (1.0f - KneeStart) * std::tanh((size - KneeStart) / (1.0f - KneeStart));
    return std::copysign(bent, value);
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine) : block(BlockFrames * 2), engine(engine) {
    AudioMixerGroup& music = mixer.AddGroup("Music");
    AudioMixerGroup& fx = mixer.AddGroup("Fx");
    mixer.ExposeVolume("MasterVolume", mixer.Master());
    mixer.ExposeVolume("MusicVolume", music);
    mixer.ExposeVolume("FxVolume", fx);
    playingSources.reserve(256);
    // Some back end must exist before the first Draw, as RunPhase and Audible use it unchecked.
    if (!detail::SdlBackend::WindowShown() || !OpenDevice()) UseSilence();
    engine.RunInPhase(Phase::Draw, *this);
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
    std::unique_ptr<detail::SdlBackend> device = detail::SdlBackend::Open(OutputFrequency);
    if (!device) return false;
    // Replaced only after a successful open, so a failure leaves the current back end in place.
    backend = std::move(device);
    return true;
}

void AudioSystem::UseSilence() {
    backend = std::make_unique<detail::SilentBackend>(OutputFrequency);
}

void AudioSystem::StartCapture(int maxFrames) {
    // Counted in floats, two per frame; reserving them all now means Deliver does not reallocate
    // the recording.
    captureLimit = static_cast<size_t>(std::max(maxFrames, 0)) * 2;
    captured.clear();
    captured.reserve(captureLimit);
}

void AudioSystem::StopCapture() {
    captureLimit = 0;
}

void AudioSystem::RunPhase(Phase) {
    const int wanted = backend->FramesWanted(engine.time.unscaledDeltaTime);
    // The last pass takes the remainder: 1200 frames run as 512, 512 and 176.
    for (int done = 0; done < wanted; done += BlockFrames) MixBlock(std::min(BlockFrames, wanted - done));
}

void AudioSystem::MixBlock(int frames) {
    const std::span<float> out(block.data(), static_cast<size_t>(frames) * 2);
    // Output that no device plays and no capture keeps only moves the voices on.
    heard = backend->Audible() || captured.size() < captureLimit;
    if (heard) std::fill(out.begin(), out.end(), 0.0f);
    MixOneShots(out);
    MixSources(out);
    if (heard) Deliver(out);
}

bool AudioSystem::Play(detail::Voice& voice, std::span<float> out, float gain, double step, bool loop) const {
    return heard ? voice.Mix(out, gain, step, loop) : voice.Advance(out.size() / 2, gain, step, loop);
}

void AudioSystem::MixSources(std::span<float> out) {
    // Backwards, so a source that ends can leave the list without skipping another.
    for (size_t i = playingSources.size(); i-- > 0;) {
        AudioSource& source = *playingSources[i];
        // Paused sources, and those with only one-shots, stay listed but their main voice does not
        // move.
        if (source.paused || !source.playing) continue;
        const detail::Voice& voice = source.voice;
        const double step = source.Step(*voice.clip, OutputFrequency);
        if (!Play(source.voice, out, source.MixGain(1.0f), step, source.loop)) {
            source.playing = false;
            RefreshRegistration(source);
        }
    }
}

void AudioSystem::MixOneShots(std::span<float> out) {
    for (OneShot& shot : oneShots) {
        AudioSource* source = shot.source;
        if (!source || source->paused) continue;
        const double step = source->Step(*shot.voice.clip, OutputFrequency);
        if (Play(shot.voice, out, source->MixGain(shot.volumeScale), step, false)) continue;
        shot.source = nullptr;
        shot.voice.clip.reset();
        // The count must drop before RefreshRegistration reads it, or a source with nothing left
        // would stay listed.
        --source->oneShots;
        RefreshRegistration(*source);
    }
}

void AudioSystem::Deliver(std::span<float> out) {
    for (float& sample : out) sample = SoftClip(sample);
    // The inner min keeps the subtraction from wrapping below zero after StopCapture sets the
    // limit to 0. With a limit of 1200 floats, a first block of 1024 leaves room for 176.
    const size_t room = captureLimit - std::min(captureLimit, captured.size());
    const size_t kept = std::min(room, out.size());
    captured.insert(captured.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept));
    backend->Submit(out);
}

void AudioSystem::Register(AudioSource& source) {
    if (source.activeSlot >= 0) return;
    source.activeSlot = static_cast<int>(playingSources.size());
    playingSources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    if (source.activeSlot < 0) return;
    const auto slot = static_cast<size_t>(source.activeSlot);
    // Moves the last source into the gap, so removal costs the same at any length but changes the
    // order. If `source` is itself last, the final line still leaves its slot at -1.
    playingSources[slot] = playingSources.back();
    playingSources[slot]->activeSlot = source.activeSlot;
    playingSources.pop_back();
    source.activeSlot = -1;
}

void AudioSystem::RefreshRegistration(AudioSource& source) {
    if (!source.playing && source.oneShots == 0) Unregister(source);
}

bool AudioSystem::StartOneShot(AudioSource& source, AudioClipRef clip, float volumeScale) {
    for (OneShot& shot : oneShots) {
        if (shot.source) continue;
        shot.source = &source;
        shot.volumeScale = volumeScale;
        shot.voice.Start(std::move(clip), 0.0, source.MixGain(volumeScale));
        ++source.oneShots;
        return true;
    }
    spdlog::warn("AudioSystem: {} one-shots already sound; '{}' on '{}' is dropped (use fewer at once)",
                 MaxOneShots, clip->Name(), source.Name());
    return false;
}

void AudioSystem::StopOneShots(AudioSource& source) {
    for (OneShot& shot : oneShots) {
        if (shot.source != &source) continue;
        shot.source = nullptr;
        shot.voice.clip.reset();
    }
    // The list is left alone here, so both callers unregister the source afterwards.
    source.oneShots = 0;
}

}  // namespace engine
