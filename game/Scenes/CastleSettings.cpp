#include "game/Scenes/CastleSettings.h"

#include "engine/platform/DataTable.h"

namespace Scenes {

const engine::DataTable<CastleSettings>& CastleSettings::Table() {
    static const engine::DataTable<CastleSettings::Horseman> horsemanTable{
        {"level", &Horseman::level, [](int level) { return level >= 1 && level <= 10; },
         "expected a unit level from 1 to 10"},
        {"place", &Horseman::place},
    };
    static const engine::DataTable<CastleSettings> table{
        {"gate", &CastleSettings::gate},
        {"moveDuration", &CastleSettings::moveDuration, [](float seconds) { return seconds >= 0.5f; },
         "expected a ride of at least 0.5 seconds"},
        {"horsemen", &CastleSettings::horsemen, horsemanTable, "expected at least one horseman"},
    };
    return table;
}

}  // namespace Scenes
