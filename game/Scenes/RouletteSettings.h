#pragma once
#include <array>
#include <vector>

#include "engine/platform/DataProblem.h"
#include "game/Kelmor_Game/UI/UIRouletteLogic.h"

namespace Scenes {

/// The bonus roulette's designer values (data/roulette.json): how often a win offers it and
/// the three dial layouts, of four, five and six sectors.
struct RouletteSettings {
    using Sector = Kelmor_Game::UI::UIRouletteLogic::Sector;

    /// The data file, under the data folder.
    static constexpr const char* File = "roulette.json";
    /// The sector counts of the layouts, in order.
    static constexpr std::array<int, 3> SectorCounts{4, 5, 6};

    /// Probability that a win offers the roulette.
    float chance = 0.5f;
    /// The layouts of four, five and six sectors, in pointer angles; without the file, even
    /// sectors over the pointer's swing.
    std::array<std::vector<Sector>, 3> variants = EvenLayouts();

    /// Reads the file, adding a problem for each mistake; unreadable fields keep their defaults.
    static RouletteSettings Load(engine::DataProblems& problems);
    /// The shipped file, read once; its problems are logged.
    static const RouletteSettings& Shipped();

private:
    static std::array<std::vector<Sector>, 3> EvenLayouts();
};

}  // namespace Scenes
