#include "game/Scenes/ReinforceSettings.h"

#include "engine/platform/DataTable.h"

namespace Scenes {

const engine::DataTable<ReinforceSettings>& ReinforceSettings::Table() {
    static const engine::DataTable<ReinforceSettings::Archer> archerTable{
        {"level", &Archer::level, [](int level) { return level >= 1 && level <= 10; },
         "expected a unit level from 1 to 10"},
        {"horse", &Archer::horse},
        {"at", &Archer::at},
    };
    static const engine::DataTable<ReinforceSettings> table{
        {"turn", &ReinforceSettings::turn, [](int turn) { return turn >= 1; },
         "expected an enemy turn of 1 or more"},
        {"speed", &ReinforceSettings::speed, [](float speed) { return speed > 0.0f; },
         "expected a speed above 0"},
        {"place", &ReinforceSettings::place},
        {"from", &ReinforceSettings::from},
        {"archers", &ReinforceSettings::archers, archerTable, "expected at least one archer"},
    };
    return table;
}

}  // namespace Scenes
