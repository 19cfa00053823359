#pragma once
#include "engine/core/Math.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Scenes {

/// An animal carcass of a level file's "carcasses" list, lying on the field until a blast
/// throws it about.
struct CarcassSettings {
    /// Where it lies, from the foot of the enemy bastion.
    engine::Vector3 position{0.0f};
    /// Degrees it is turned about the vertical.
    float turn = 0.0f;

    /// The fields of one entry.
    static const engine::DataTable<CarcassSettings>& Table();
};

}  // namespace Scenes
