#include "game/Scenes/CarcassSettings.h"

#include "engine/platform/DataTable.h"

namespace Scenes {

const engine::DataTable<CarcassSettings>& CarcassSettings::Table() {
    static const engine::DataTable<CarcassSettings> table{
        {"position", &CarcassSettings::position},
        {"turn", &CarcassSettings::turn},
    };
    return table;
}

}  // namespace Scenes
