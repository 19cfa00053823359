#pragma once
#include "engine/figures/Humanoid.h"
#include "game/Scenes/Figures/Team.h"

namespace Scenes::Figures {

/// How an archer of a side and unit level looks: richer cloth, more gear and a little
/// more size with each level (1 to 10).
struct ArcherLook {
    Team team = Team::Player;
    int level = 1;

    /// Levels outside 1..10 are clamped.
    int Level() const;
    /// Body colours.
    engine::figures::HumanoidLook Body() const;
    /// Scale of the whole figure.
    float Scale() const;
    bool HasHelmet() const { return Level() >= 3; }
    bool HasArmour() const { return Level() >= 5; }
    bool HasShield() const { return Level() >= 7; }
    bool HasGold() const { return Level() >= 8; }
    /// Colour of the cloth.
    engine::Color Cloth() const;
    /// Colour of metal gear.
    engine::Color Metal() const;
};

}  // namespace Scenes::Figures
