#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game::Bomb {

/// Recharges the player's bomb over a number of player turns. It sits on the game manager's
/// object; the count of bombs ready belongs to the game, so it outlives a level until the next
/// level's Init.
class BombAdder : public engine::Behaviour {
public:
    /// The adder of the current level, set when it wakes.
    static BombAdder* Instance() { return instance.Get(); }
    /// Bombs ready to use.
    static int BombsCount();

    /// Level start: no bomb ready, and every player turn of the level charges the bomb.
    void Init();
    /// One player turn's charge, counted only in the battle (not on the merge screen).
    void Add();
    /// Makes the charged bomb ready; recharging never stores a second one.
    void AddShot();
    /// Gives a bomb outright (the bomb tutorial).
    void AddBullet();
    /// Takes the bomb that was thrown; the charge starts again from nothing.
    void RemoveBullet();
    /// Charge progress: 0 just thrown, 1 ready.
    float GetTime() const { return time; }

    /// Player turns needed to charge one bomb.
    int stepsCount = 3;
    /// Charge progress; 1 means ready.
    float time = 0.0f;

protected:
    void Awake() override;

private:
    static engine::Handle<BombAdder> instance;
};

}  // namespace Kelmor_Game::Bomb
