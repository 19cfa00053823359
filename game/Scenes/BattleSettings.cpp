#include "game/Scenes/BattleSettings.h"

#include "engine/platform/DataTable.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using engine::Vector2;
using Kelmor_Game::Gameplay::EnemyOptions;
using Kelmor_Game::Gameplay::Miss;

namespace {

/// A force written {"x": ..., "y": ...}.
const DataTable<Vector2> forceTable{{"x", &Vector2::x}, {"y", &Vector2::y}};

const DataTable<BattleSettings::Unit> unitTable{
    {"level", &BattleSettings::Unit::level, [](int level) { return level >= 1 && level <= 10; },
     "expected a unit level from 1 to 10"},
};

const DataTable<EnemyOptions> optionsTable{
    {"hitChange", &EnemyOptions::hitChange, [](int chance) { return chance >= 0 && chance <= 100; },
     "expected a chance in percent from 0 to 100"},
    {"missingCount", &EnemyOptions::missingCount},
    {"minForward", &EnemyOptions::minForward},
    {"maxForward", &EnemyOptions::maxForward},
    {"minUp", &EnemyOptions::minUp},
    {"maxUp", &EnemyOptions::maxUp},
};

const DataTable<Miss> missTable{
    {"MinMissingMinRange", &Miss::MinMissingMinRange, forceTable},
    {"MinMissingMaxRange", &Miss::MinMissingMaxRange, forceTable},
    {"MaxMissingMinRange", &Miss::MaxMissingMinRange, forceTable},
    {"MaxMissingMaxRange", &Miss::MaxMissingMaxRange, forceTable},
};

}  // namespace

const DataTable<BattleSettings>& BattleSettings::Table() {
    static const DataTable<BattleSettings> table{
        {"distance", &BattleSettings::distance, [](float distance) { return distance > 0.0f; },
         "expected a distance above 0"},
        {"height", &BattleSettings::height},
        {"forceSence", &BattleSettings::forceSence, [](float length) { return length > 0.0f; },
         "expected a drag length above 0"},
        {"maxForce", &BattleSettings::maxForce, forceTable},
        {"minForce", &BattleSettings::minForce, forceTable},
        {"playerCrew", &BattleSettings::playerCrew, unitTable, "expected at least one archer"},
        {"enemyCrew", &BattleSettings::enemyCrew, unitTable, "expected at least one archer"},
        {"enemyOptions", &BattleSettings::enemyOptions, optionsTable},
        {"miss", &BattleSettings::miss, missTable},
    };
    return table;
}

}  // namespace Scenes
