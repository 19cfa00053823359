#pragma once
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Gameplay/EnemyOptions.h"
#include "game/Kelmor_Game/Gameplay/Miss.h"

namespace Kelmor_Game::Gameplay {

/// The enemy bastion: each turn it picks a force by chance, a hit from the hit ranges or a
/// planned miss, swings its aim toward it for at least a second and shoots.
class Enemy_Bastion : public Bastion {
public:
    /// Seconds the aim swings at least before a shot.
    static constexpr float MinAimSeconds = 1.0f;
    /// How close the aim must come to the chosen force.
    static constexpr float AimTolerance = 0.1f;

    /// Hangs the aiming step on the physics step.
    void StartObject() override;
    /// Chooses this turn's force and checks for the end of the battle.
    void Init() override;
    /// The aiming step, every physics step while enabled.
    void FixedUpdateObject() override;
    /// Chooses a missing force.
    void Miss();
    /// Requests the win when the crew is gone.
    void CheckFinal() override;
    /// Adds to the hit chance and to the forced misses.
    void AddToMiss(int miss, int missingsCount);
    const Gameplay::Miss& GetMissings() const { return missings; }
    const EnemyOptions& GetOptions() const { return options; }

    /// The force chosen for this turn.
    engine::Vector2 nextForce{0.0f};
    EnemyOptions options;
    Gameplay::Miss missings;
    /// Seconds spent aiming in this turn.
    float time = 0.0f;
    /// The crew's start-of-aim event has been raised in this turn.
    bool AimStarts = false;
};

}  // namespace Kelmor_Game::Gameplay
