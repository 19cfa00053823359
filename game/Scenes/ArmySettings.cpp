#include "game/Scenes/ArmySettings.h"

#include <fmt/format.h>

#include "engine/platform/DataTable.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using engine::Vector2;

namespace {

/// A range written {"min": ..., "max": ...}.
const DataTable<Vector2> rangeTable({{"min", &Vector2::x}, {"max", &Vector2::y}},
                                    [](const DataReader& range, const Vector2& read) {
                                        if (read.x > read.y)
                                            range.Problem("min", "expected min to be at most max");
                                    });

const DataTable<ArmySettings::Pit> pitTable{
    {"XSize", &ArmySettings::Pit::XSize, rangeTable},
    {"ZSize", &ArmySettings::Pit::ZSize, rangeTable},
    {"cameraOffcet", &ArmySettings::Pit::cameraOffcet},
};

const DataTable<ArmySettings> punchTable{
    {"jointScale", &ArmySettings::jointScale},
    {"jointTime", &ArmySettings::jointTime},
    {"jointVibrato", &ArmySettings::jointVibrato},
};

void ReadCost(const DataReader& file, std::string_view field, ArmySettings& settings) {
    file.Read(field, settings.cost);
    for (size_t i = 0; i < settings.cost.size(); ++i)
        if (settings.cost[i] < 0)
            file.Problem(fmt::format("{}[{}]", field, i), "expected a price of 0 or more");
}

void CheckCurrentPit(const DataReader& file, const ArmySettings& settings) {
    if (settings.currentPit < 0 || settings.currentPit >= static_cast<int>(settings.pits.size()))
        file.Problem("currentPit", "expected the index of one of the pits, from 0");
}

const DataTable<ArmySettings> fileTable(
    {
        {"cellSize", &ArmySettings::cellSize, [](float size) { return size > 0.0f; },
         "expected a distance above 0"},
        {"currentPit", &ArmySettings::currentPit},
        {"pits", &ArmySettings::pits, pitTable, "expected at least one pit"},
        {"cost", ReadCost},
        {"punch", punchTable},
    },
    CheckCurrentPit);

}  // namespace

ArmySettings ArmySettings::Load(engine::DataProblems& problems) {
    ArmySettings settings;
    const DataReader file = Template::Scriptable::ContentFile::Read(File, problems);
    if (file.Loaded()) fileTable.Read(file, settings);
    return settings;
}

const ArmySettings& ArmySettings::Shipped() {
    static const ArmySettings shipped = [] {
        engine::DataProblems problems;
        ArmySettings read = Load(problems);
        engine::LogDataProblems(problems);
        return read;
    }();
    return shipped;
}

}  // namespace Scenes
