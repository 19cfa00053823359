#pragma once
#include <SDL2/SDL_audio.h>

#include <memory>

#include "engine/audio/detail/AudioBackend.h"
#include "engine/audio/detail/AudioRing.h"

namespace engine::detail {

/// An SDL audio device fed from a ring. The device thread only copies from the ring
/// (silence when it runs dry); all mixing stays on the main thread.
class SdlBackend final : public AudioBackend {
public:
    /// Opens the default device, or SDL's dummy driver when there is no sound card;
    /// nullptr when neither opens.
    static std::unique_ptr<SdlBackend> Open(int frequency);
    /// True when SDL shows a window someone can hear the game from (not the offscreen or dummy driver).
    static bool WindowShown();
    SdlBackend(SDL_AudioDeviceID device, int frequency, int deviceFrames);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    int FramesWanted(float seconds) override;
    void Submit(std::span<const float> frames) override;
    bool Audible() const override { return !dummyDriver; }

private:
    static SDL_AudioDeviceID OpenDevice(int frequency, SdlBackend* owner, int& obtainedFrames);
    static void Callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device;
    int frequency;
    int deviceFrames;
    bool dummyDriver = false;  // paced like a device but heard by no one
    AudioRing ring;
};

}  // namespace engine::detail
