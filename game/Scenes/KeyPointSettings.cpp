#include "game/Scenes/KeyPointSettings.h"

#include "engine/platform/DataTable.h"

namespace Scenes {

const engine::DataTable<KeyPointSettings>& KeyPointSettings::Table() {
    static const engine::DataTable<KeyPointSettings> table{
        {"position", &KeyPointSettings::position, [](const engine::Vector3& at) { return at.y > 0.0f; },
         "expected a height above the ground"},
    };
    return table;
}

}  // namespace Scenes
