#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/Gameplay/Hurt.h"

namespace Kelmor_Game {
class BastionMans;
}

namespace Kelmor_Game::UI {

class DamagePopup;
class HealthBar;

/// The battle's marks on the level canvas: when the battle starts it gives every archer of
/// both crews a health bar and hears their blows, showing each as a damage number. Bars and
/// numbers are built with the level; a blow only reuses them.
class HitMarks : public engine::Behaviour {
public:
    /// The bars, one per archer, and the numbers, taken in turn (the oldest gives way).
    std::vector<engine::Handle<HealthBar>> bars;
    std::vector<engine::Handle<DamagePopup>> popups;

    /// The blow listener of every archer in the battle.
    void OnHurt(const Gameplay::Hurt& hurt);
    /// The bar following `unit`, or nullptr.
    HealthBar* BarOf(const Gameplay::ArrowmanData& unit) const;

protected:
    /// Waits for the battle, hands out the bars, and then one to each archer that joins a
    /// crew later (reinforcements).
    void LateUpdate() override;

private:
    void Join(BastionMans& crew, bool enemy);

    size_t nextBar = 0;
    size_t nextPopup = 0;
    /// The crews' sizes when last joined: a crew grows only by arrivals.
    size_t playerSeen = 0;
    size_t enemySeen = 0;
};

}  // namespace Kelmor_Game::UI
