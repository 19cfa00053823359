#pragma once
#include "engine/audio/detail/AudioBackend.h"

namespace engine::detail {

/// No device: mixes exactly as much as the frame time covers and drops it, so sources
/// advance the same way they would when heard (tests and headless runs).
class SilentBackend final : public AudioBackend {
public:
    explicit SilentBackend(int frequency) : frequency(frequency) {}
    int FramesWanted(float seconds) override;
    void Submit(std::span<const float>) override {}
    bool Audible() const override { return false; }

private:
    int frequency;
    double owed = 0.0;  // fraction of a frame carried to the next frame
};

}  // namespace engine::detail
