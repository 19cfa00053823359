#include "engine/audio/detail/SdlBackend.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {
constexpr int DeviceFrames = 512;
// A quarter of a second of headroom covers long frames without the ring overflowing.
constexpr int RingFrames = 16384;
}  // namespace

SDL_AudioDeviceID SdlBackend::OpenDevice(int frequency, SdlBackend* owner, int& obtainedFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = DeviceFrames;
    wanted.callback = &SdlBackend::Callback;
    wanted.userdata = owner;
    SDL_AudioSpec obtained{};
    // No change is allowed: SDL converts to the device's own format behind the callback.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    obtainedFrames = obtained.samples;
    return device;
}

std::unique_ptr<SdlBackend> SdlBackend::Open(int frequency) {
    // The callback needs the backend's address before the device exists: build it first.
    auto backend = std::make_unique<SdlBackend>(0, frequency, DeviceFrames);
    int frames = DeviceFrames;
    SDL_AudioDeviceID device = OpenDevice(frequency, backend.get(), frames);
    if (device == 0) {
        spdlog::warn("audio: no sound device ({}); playing through SDL's silent dummy driver",
                     SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        device = OpenDevice(frequency, backend.get(), frames);
    }
    if (device == 0) {
        spdlog::warn("audio: SDL's dummy driver did not open either ({}); mixing silently", SDL_GetError());
        return nullptr;
    }
    backend->device = device;
    backend->deviceFrames = frames;
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->dummyDriver = !driver || std::strcmp(driver, "dummy") == 0;
    spdlog::info("audio: {} at {} Hz, {} frames per device buffer", driver ? driver : "?", frequency, frames);
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

bool SdlBackend::WindowShown() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

SdlBackend::SdlBackend(SDL_AudioDeviceID device, int frequency, int deviceFrames)
    : device(device), frequency(frequency), deviceFrames(deviceFrames), ring(RingFrames) {}

SdlBackend::~SdlBackend() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlBackend::FramesWanted(float seconds) {
    // Keep one device buffer plus about two frames' worth queued: enough to ride out an
    // uneven frame, short enough that a shot is heard when it is seen.
    const int frameFrames = static_cast<int>(std::min(seconds, 0.1f) * static_cast<float>(frequency));
    const int target = std::min(deviceFrames * 2 + frameFrames * 2, ring.Capacity());
    return std::max(target - ring.Filled(), 0);
}

void SdlBackend::Submit(std::span<const float> frames) {
    ring.Write(frames);
}

void SdlBackend::Callback(void* self, Uint8* stream, int length) {
    auto* backend = static_cast<SdlBackend*>(self);
    const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float));
    const int got = backend->ring.Read(out);
    std::memset(out.data() + got * 2, 0, (out.size() - static_cast<size_t>(got) * 2) * sizeof(float));
}

}  // namespace engine::detail
