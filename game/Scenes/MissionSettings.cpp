#include "game/Scenes/MissionSettings.h"

#include <optional>
#include <string>

#include "engine/platform/DataTable.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Scenes {

using engine::DataReader;
using engine::DataTable;
using Kelmor_Game::UI::DailyMissions;
using Quest = DailyMissions::Quest;
using QuestsHolder = DailyMissions::QuestsHolder;

namespace {

/// Missions in one set: the panel has a row for each.
constexpr std::size_t SetSize = 3;

void ReadType(const DataReader& object, std::string_view field, Quest& quest) {
    std::string name;
    object.Read(field, name);
    if (const std::optional<Quest::QuestType> type = DailyMissions::ParseQuestType(name)) {
        quest.type = *type;
        quest.prefs = DailyMissions::CounterOf(*type);
    } else {
        object.Problem(field,
                       "expected a counter: EnemyKilled, HeadShotsCount, BalloonsDead, HorsesKilled, "
                       "BombUseCount, MergeCount or CompletedLevels, found \"" +
                           name + "\"");
    }
}

const DataTable<Quest> questTable{
    {"title", &Quest::questDisplayName, [](const std::string& key) { return !key.empty(); },
     "expected a text-table key"},
    {"type", ReadType},
    {"value", &Quest::value, [](int target) { return target >= 1; }, "expected a target of 1 or more"},
    {"reward", &Quest::reward, [](int coins) { return coins >= 0; }, "expected coins of 0 or more"},
};

const DataTable<QuestsHolder> setTable{
    {
        {"quests", &QuestsHolder::quests, questTable},
        {"reward", &QuestsHolder::reward, [](int coins) { return coins >= 0; },
         "expected coins of 0 or more"},
    },
    [](const DataReader& object, const QuestsHolder& set) {
        if (set.quests.size() != SetSize) object.Problem("quests", "expected three missions");
    }};

const DataTable<MissionSettings> fileTable{
    {"presets", &MissionSettings::presets, setTable, "expected at least one set of missions"},
};

}  // namespace

MissionSettings MissionSettings::Load(engine::DataProblems& problems) {
    MissionSettings settings;
    const DataReader file = Template::Scriptable::ContentFile::Read(File, problems);
    if (file.Loaded()) fileTable.Read(file, settings);
    return settings;
}

const MissionSettings& MissionSettings::Shipped() {
    static const MissionSettings shipped = [] {
        engine::DataProblems problems;
        MissionSettings read = Load(problems);
        engine::LogDataProblems(problems);
        return read;
    }();
    return shipped;
}

}  // namespace Scenes
