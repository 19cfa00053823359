#pragma once

namespace Audio {

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;
    /// Readies the motor.
    virtual void Initialize() = 0;
    /// One light tap.
    virtual void LightImpact() = 0;
};

}  // namespace Audio
