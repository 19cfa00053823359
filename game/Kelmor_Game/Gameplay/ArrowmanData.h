#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/Kelmor_Game/Gameplay/Hurt.h"
#include "game/Kelmor_Game/Gameplay/Wear.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::Gameplay {

class Arrowman;

/// The record of one archer: level, health, projectiles per shot, weapon type, power and the
/// pieces it wears.
class ArrowmanData : public engine::Behaviour {
public:
    /// Takes `damage` health (`headShot`: struck in the head); true when this hit killed the
    /// unit. A dead or god-mode unit takes nothing.
    bool TakeDamage(int damage, bool headShot = false);
    /// Adds to health and projectiles per shot, each rounded to the nearest integer, halves to even.
    void AddToAll(float addToArrows, float addToHealth);
    /// Projectiles per shot for the crew's selected kind (bombs or the standard projectile).
    int GetArrows() const;
    /// Strength shown by the power counter, with the after-game bonus when `addBonus`.
    int GetPower(bool addBonus) const;
    int GetWeaponType() const { return standardWeapon; }
    Arrowman* GetMan() const;
    int Health() const { return health; }
    /// Wears the front piece: one hit off its health, and it falls off at zero.
    void RemoveWear();

    int health = 3;
    /// Projectiles per shot with the standard projectile.
    int arrowsCount = 1;
    /// Weapon type: the index of the projectile template within a bullet id.
    int standardWeapon = 0;
    /// Bombs per shot when the bomb is selected.
    int bombsCount = 1;
    int power = 1;
    /// Breakable pieces, worn off front to back.
    std::vector<Wear> wear;
    /// Takes no damage.
    bool godMode = false;
    /// Unit level, 1 the lowest.
    int level = 1;
    /// Merge board cell of the unit.
    glm::ivec2 pos{0};
    /// The figure on the same object.
    engine::Handle<Arrowman> man;
    bool isDead = false;
    /// A horseman.
    bool isOnHorse = false;
    /// Raised once when the unit dies by damage.
    Template::Tweaks::Event<> OnDeath;
    /// Raised for every blow that takes health, the killing one before the figure greys.
    Template::Tweaks::Event<const Hurt&> OnHurt;

protected:
    void Awake() override;
    /// Makes the bodies of the pieces, so that a falling piece creates nothing.
    void Start() override;

private:
    /// The piece's body, made switched off if it has none yet.
    static engine::Rigidbody& BodyOf(Wear& piece, engine::GameObject& mesh);
};

}  // namespace Kelmor_Game::Gameplay
