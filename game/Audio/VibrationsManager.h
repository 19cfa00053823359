#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Audio/Haptics.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace Audio {

/// Light haptic taps, at most one per 0.05 s of game time, none while the player has
/// switched vibration off (VibrationsIsOff).
class VibrationsManager : public engine::Behaviour {
public:
    /// Shortest game time between two taps.
    static constexpr float MinInterval = 0.05f;

    /// The scene's manager, or nullptr.
    static VibrationsManager* Instance() { return instance.Get(); }
    /// One light tap through the scene's manager (nothing without one).
    static void PlayHaptic();

    /// Game time of the last tap.
    float lastTimeHaptic = 0.0f;
    /// The motor; a logging stand-in when unset.
    std::shared_ptr<Haptics> haptics;
    /// The preference store; when unset, the current game-data asset's store.
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tap();

    static engine::Handle<VibrationsManager> instance;
};

}  // namespace Audio
