#pragma once
#include "engine/core/Math.h"

namespace engine {
template <class Record>
class DataTable;
}

namespace Scenes {

/// One place of a level file's "keyPoints" list where the level's key balloon may float.
struct KeyPointSettings {
    /// The key balloon's place in the world.
    engine::Vector3 position{0.0f, 12.0f, 0.0f};

    /// The fields of one entry.
    static const engine::DataTable<KeyPointSettings>& Table();
};

}  // namespace Scenes
