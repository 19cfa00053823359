#pragma once
#include <vector>

#include "engine/platform/DataProblem.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"

namespace Scenes {

/// The daily missions' designer values (data/missions.json): the sets in hand-out order, each
/// of three missions and a chest.
struct MissionSettings {
    /// The data file, under the data folder.
    static constexpr const char* File = "missions.json";

    /// The sets, handed out in this order and then again from the first.
    std::vector<Kelmor_Game::UI::DailyMissions::QuestsHolder> presets;

    /// Reads the file, adding a problem for each mistake; unreadable fields keep their defaults.
    static MissionSettings Load(engine::DataProblems& problems);
    /// The shipped file, read once; its problems are logged.
    static const MissionSettings& Shipped();
};

}  // namespace Scenes
