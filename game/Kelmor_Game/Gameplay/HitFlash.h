#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/Kelmor_Game/Gameplay/Hurt.h"

namespace Kelmor_Game::Gameplay {

class Arrowman;

/// Lights the struck figure up for a moment, so a hit reads at a glance. It tints every
/// renderer of the figure through its colour override and puts the overrides back after;
/// a killing blow hands the colours straight to the death's grey.
class HitFlash : public engine::Behaviour {
public:
    /// How long the flash lasts, in seconds.
    float seconds = 0.12f;
    /// The flash's colour.
    engine::Color tint{1.0f, 0.97f, 0.88f, 1.0f};
    /// The figure whose renderers flash.
    engine::Handle<Arrowman> man;

    /// The figure's blow listener: flashes, or ends a flash on a killing blow.
    void OnHurt(const Hurt& hurt);
    /// True while the figure shows the flash.
    bool Flashing() const { return flashing; }

protected:
    /// Subscribes to the figure's blows and rests until the first.
    void Start() override;
    void Update() override;

private:
    void Restore();

    std::vector<engine::MaterialPropertyBlock> saved;
    float left = 0.0f;
    bool flashing = false;
};

}  // namespace Kelmor_Game::Gameplay
