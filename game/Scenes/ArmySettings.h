#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DataProblem.h"

namespace Scenes {

/// The merge board's designer values (data/army.json): pit sizes, cell size, prices and the
/// punch of a newly opened pit.
struct ArmySettings {
    /// One pit size.
    struct Pit {
        /// Cell x range (min, max).
        engine::Vector2 XSize{-1.0f, 1.0f};
        /// Cell z range (min, max).
        engine::Vector2 ZSize{0.0f, 1.0f};
        /// Shift of the merge camera view while this pit is the current one.
        engine::Vector3 cameraOffcet{0.0f};
    };

    /// The data file, under the data folder.
    static constexpr const char* File = "army.json";

    /// Distance between cell centres on the roof.
    float cellSize = 1.6f;
    /// Pit of a new game.
    int currentPit = 0;
    /// Pit sizes, smallest first.
    std::vector<Pit> pits = std::vector<Pit>(1);
    /// Archer prices in purchase order.
    std::vector<int> cost{50};
    float jointScale = 1.0f;
    float jointTime = 0.5f;
    float jointVibrato = 10.0f;

    /// Reads the file, adding a problem for each mistake; unreadable fields keep their defaults.
    static ArmySettings Load(engine::DataProblems& problems);
    /// The shipped file, read once; its problems are logged.
    static const ArmySettings& Shipped();
};

}  // namespace Scenes
