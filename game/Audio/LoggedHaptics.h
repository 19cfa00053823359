#pragma once
#include "game/Audio/Haptics.h"

namespace Audio {

/// The motor of a device without one (desktop, headless): each tap is logged and counted.
class LoggedHaptics final : public Haptics {
public:
    void Initialize() override;
    void LightImpact() override;
    /// Taps since start.
    int Taps() const { return taps; }

private:
    int taps = 0;
};

}  // namespace Audio
