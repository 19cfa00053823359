#include "game/Scenes/ArmySettings.h"

#include <fmt/format.h>

#include "engine/platform/DataReader.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes {

using engine::DataReader;

namespace {

/// A range written {"min": ..., "max": ...}.
void ReadRange(const DataReader& reader, std::string_view field, engine::Vector2& out) {
    const std::optional<DataReader> range = reader.Object(field);
    if (!range) return;
    range->RejectUnknown({"min", "max"});
    range->Read("min", out.x);
    range->Read("max", out.y);
    if (out.x > out.y) range->Problem("min", "expected min to be at most max");
}

void ReadPits(const DataReader& file, std::vector<ArmySettings::Pit>& pits) {
    if (!file.Has("pits")) return;
    pits.clear();
    file.ReadObjects("pits", [&pits](const DataReader& entry) {
        entry.RejectUnknown({"XSize", "ZSize", "cameraOffcet"});
        ArmySettings::Pit pit;
        ReadRange(entry, "XSize", pit.XSize);
        ReadRange(entry, "ZSize", pit.ZSize);
        entry.Read("cameraOffcet", pit.cameraOffcet);
        pits.push_back(pit);
    });
    if (pits.empty()) file.Problem("pits", "expected at least one pit");
}

void ReadPunch(const DataReader& file, ArmySettings& settings) {
    const std::optional<DataReader> punch = file.Object("punch");
    if (!punch) return;
    punch->RejectUnknown({"jointScale", "jointTime", "jointVibrato"});
    punch->Read("jointScale", settings.jointScale);
    punch->Read("jointTime", settings.jointTime);
    punch->Read("jointVibrato", settings.jointVibrato);
}

}  // namespace

ArmySettings ArmySettings::Load(engine::DataProblems& problems) {
    ArmySettings settings;
    const DataReader file = Template::Scriptable::ContentFile::Read(File, problems);
    if (!file.Loaded()) return settings;
    file.RejectUnknown({"cellSize", "currentPit", "pits", "cost", "punch"});
    file.Read("cellSize", settings.cellSize);
    if (settings.cellSize <= 0.0f) file.Problem("cellSize", "expected a distance above 0");
    ReadPits(file, settings.pits);
    file.Read("currentPit", settings.currentPit);
    if (settings.currentPit < 0 || settings.currentPit >= static_cast<int>(settings.pits.size()))
        file.Problem("currentPit", "expected the index of one of the pits, from 0");
    file.Read("cost", settings.cost);
    for (size_t i = 0; i < settings.cost.size(); ++i)
        if (settings.cost[i] < 0) file.Problem(fmt::format("cost[{}]", i), "expected a price of 0 or more");
    ReadPunch(file, settings);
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
