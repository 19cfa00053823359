#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DataProblem.h"
#include "game/Kelmor_Game/Gameplay/SelectedBullet.h"
#include "game/Scenes/Figures/ArcherFigure.h"
#include "game/Scenes/Figures/Team.h"

namespace Kelmor_Game::Gameplay {
class ArrowmanData;
}

namespace Scenes {

/// The archer of a unit level, built from the figure of its look and the unit record in
/// data/units.json, and the projectile table of the same file.
namespace ArcherTemplate {

/// The record of one unit level.
struct UnitStats {
    int level = 1;
    int health = 2;
    int arrowsCount = 1;
    int standardWeapon = 0;
    int power = 10;
    /// Hits each wear piece absorbs.
    int wearHealth = 2;
};
/// The data file, under the data folder.
inline constexpr const char* File = "units.json";

/// The unit records, levels 1 upward, read once per game.
const std::vector<UnitStats>& Units();
/// The projectile table (bullet id, then weapon type).
const std::vector<Kelmor_Game::SelectedBullet::BulletTypes>& Projectiles();
/// The record of `level`, clamped into the known levels.
const UnitStats& Stats(int level);
/// Reads the file into records, adding a problem for each mistake.
void Read(std::vector<UnitStats>& units, std::vector<Kelmor_Game::SelectedBullet::BulletTypes>& table,
          engine::DataProblems& problems);
/// An archer of `level` for `team`, facing the other side, feet at `at`.
Kelmor_Game::Gameplay::ArrowmanData& Build(int level, Scenes::Figures::Team team, engine::Vector3 at);
/// Makes the built figure `parts` an archer of `level`: its unit record, aim, weapon, held
/// arrow and hit flash, wherever the figure stands (on foot or in a saddle).
Kelmor_Game::Gameplay::ArrowmanData& Equip(const Scenes::Figures::ArcherParts& parts, int level);

}  // namespace ArcherTemplate

}  // namespace Scenes
