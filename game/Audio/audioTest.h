#pragma once
#include "engine/core/Behaviour.h"

namespace Audio {

/// Developer tester: keys play the scene's sounds. M music on/off; Down/Up music volume
/// -/+0.5 dB; H arrow hit; S bow shot; D four blood splashes; F bow overlap; Space held draws
/// the bow; Q victory; W coins; E buy; R upgrade; T choose square; Y button click.
class audioTest : public engine::Behaviour {
public:
    /// Music switched on by M; bow drawn while Space is held.
    bool playMusic = false;
    bool loadBow = false;
    /// Music volume in decibels.
    float muzVolume = 0.0f;

protected:
    void Update() override;
};

}  // namespace Audio
