#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/TestApp.h"
#include "game/Scenes/MissionSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Kelmor_Game::UI::DailyMissions;
using Scenes::MissionSettings;
using Template::Scriptable::Prefs;
using Template::Scriptable::Resources;

TEST(MissionSettings, TheShippedFileGivesSetsOfThreeCountedByTheirOwnCounters) {
    engine::DataProblems problems;
    const MissionSettings read = MissionSettings::Load(problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_GE(read.presets.size(), 6u);
    const DailyMissions::Quest& first = read.presets[0].quests.at(0);
    EXPECT_EQ(first.type, DailyMissions::Quest::QuestType::EnemyKilled);
    EXPECT_EQ(first.prefs, Prefs::EnemyKilled);
    for (const DailyMissions::QuestsHolder& set : read.presets) {
        EXPECT_GT(set.reward, 0);
        for (const DailyMissions::Quest& quest : set.quests)
            EXPECT_EQ(Template::Scriptable::PrefsName(quest.prefs), DailyMissions::QuestTypeName(quest.type));
    }
}

TEST(MissionSettings, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content);
    Resources::SetRoot(content);
    const std::string three = R"({"title": "quest_kill", "type": "EnemyKilled", "value": 5, "reward": 10},)"
                              R"({"title": "quest_kill", "type": "EnemyKilled", "value": 5, "reward": 10})";
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"presets": []})", "missions.json: presets: expected at least one set of missions"},
        {R"({"presets": [{"reward": 5, "quests": [{"title": "quest_kill", "type": "Kills", "value": 5}, )" +
             three + "]}]}",
         "missions.json: presets[0].quests[0].type: expected a counter: EnemyKilled, HeadShotsCount, "
         "BalloonsDead, HorsesKilled, BombUseCount, MergeCount or CompletedLevels, found \"Kills\""},
        {R"({"presets": [{"reward": 5, "quests": [{"title": "quest_kill", "type": "MergeCount", "value": 0}, )" +
             three + "]}]}",
         "missions.json: presets[0].quests[0].value: expected a target of 1 or more"},
        {R"({"presets": [{"reward": 5, "quests": [)" + three + "]}]}",
         "missions.json: presets[0].quests: expected three missions"},
        {R"({"presets": [{"reward": -5, "quests": [{"title": "", "type": "MergeCount", "value": 1}, )" +
             three + "]}]}",
         "missions.json: presets[0].quests[0].title: expected a text-table key"},
    };
    for (const Case& c : cases) {
        std::ofstream(content / MissionSettings::File) << c.text;
        engine::DataProblems problems;
        MissionSettings::Load(problems);
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems.front().ToString(), c.problem);
    }
}

}  // namespace
