#pragma once
#include "engine/core/Behaviour.h"

namespace Analytics {

/// Starts the social SDK and reports app activations; while the SDK covers the game with
/// its own screen, game time stands still.
class SocialSdkInit : public engine::Behaviour {
public:
    /// The time scale when this object started.
    float _defaultTimeScale = 1.0f;

protected:
    void Start() override;

private:
    void InitCallback();
    /// The SDK covered the game with its screen (`shown` false) or gave it back.
    void OnGameVisibilityChanged(bool shown);
};

}  // namespace Analytics
