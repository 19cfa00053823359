#include "game/Scenes/BattleSettings.h"

#include "engine/platform/DataReader.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Scriptable/ContentFile.h"
#include "game/Template/Scriptable/Resources.h"

namespace Scenes {

using engine::DataReader;

namespace {

/// A force written {"x": ..., "y": ...}.
void ReadForce(const DataReader& reader, std::string_view field, engine::Vector2& out) {
    const std::optional<DataReader> force = reader.Object(field);
    if (!force) return;
    force->RejectUnknown({"x", "y"});
    force->Read("x", out.x);
    force->Read("y", out.y);
}

void ReadCrew(const DataReader& reader, std::string_view field, std::vector<BattleSettings::Unit>& crew) {
    if (!reader.Has(field)) return;
    crew.clear();
    reader.ReadObjects(field, [&crew](const DataReader& unit) {
        unit.RejectUnknown({"level"});
        BattleSettings::Unit made;
        unit.Read("level", made.level);
        if (made.level < 1 || made.level > 10) unit.Problem("level", "expected a unit level from 1 to 10");
        crew.push_back(made);
    });
    if (crew.empty()) reader.Problem(field, "expected at least one archer");
}

void ReadOptions(const DataReader& reader, Kelmor_Game::Gameplay::EnemyOptions& options) {
    const std::optional<DataReader> block = reader.Object("enemyOptions");
    if (!block) return;
    block->RejectUnknown({"hitChange", "missingCount", "minForward", "maxForward", "minUp", "maxUp"});
    block->Read("hitChange", options.hitChange);
    block->Read("missingCount", options.missingCount);
    block->Read("minForward", options.minForward);
    block->Read("maxForward", options.maxForward);
    block->Read("minUp", options.minUp);
    block->Read("maxUp", options.maxUp);
    if (options.hitChange < 0 || options.hitChange > 100)
        block->Problem("hitChange", "expected a chance in percent from 0 to 100");
}

void ReadMiss(const DataReader& reader, Kelmor_Game::Gameplay::Miss& miss) {
    const std::optional<DataReader> block = reader.Object("miss");
    if (!block) return;
    block->RejectUnknown(
        {"MinMissingMinRange", "MinMissingMaxRange", "MaxMissingMinRange", "MaxMissingMaxRange"});
    ReadForce(*block, "MinMissingMinRange", miss.MinMissingMinRange);
    ReadForce(*block, "MinMissingMaxRange", miss.MinMissingMaxRange);
    ReadForce(*block, "MaxMissingMinRange", miss.MaxMissingMinRange);
    ReadForce(*block, "MaxMissingMaxRange", miss.MaxMissingMaxRange);
}

}  // namespace

BattleSettings BattleSettings::Load(const std::string& sceneName, engine::DataProblems& problems) {
    BattleSettings settings;
    if (!Template::Scriptable::Resources::IsSafeName(sceneName)) return settings;
    const DataReader file = Template::Scriptable::ContentFile::Read(LevelSettings::File(sceneName), problems);
    const std::optional<DataReader> battle = file.Object("battle");
    if (!battle) return settings;
    battle->RejectUnknown({"distance", "height", "forceSence", "maxForce", "minForce", "playerCrew",
                           "enemyCrew", "enemyOptions", "miss"});
    battle->Read("distance", settings.distance);
    battle->Read("height", settings.height);
    battle->Read("forceSence", settings.forceSence);
    ReadForce(*battle, "maxForce", settings.maxForce);
    ReadForce(*battle, "minForce", settings.minForce);
    ReadCrew(*battle, "playerCrew", settings.playerCrew);
    ReadCrew(*battle, "enemyCrew", settings.enemyCrew);
    ReadOptions(*battle, settings.enemyOptions);
    ReadMiss(*battle, settings.miss);
    if (settings.distance <= 0.0f) battle->Problem("distance", "expected a distance above 0");
    if (settings.forceSence <= 0.0f) battle->Problem("forceSence", "expected a drag length above 0");
    return settings;
}

}  // namespace Scenes
