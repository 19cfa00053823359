#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/TestApp.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Scenes::LevelSettings;
using Template::Scriptable::Resources;

/// Reads `fields` as the inside of a level file of a content folder of its own.
std::vector<std::string> ProblemsOf(const engine::TestApp& app, const std::string& fields,
                                    LevelSettings& read) {
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content / "levels");
    std::ofstream(content / "levels" / "T.json") << "{" << fields << "}";
    Resources::SetRoot(content);
    engine::DataProblems problems;
    read = LevelSettings::Load("T", problems);
    Resources::SetRoot({});
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

TEST(BalloonSettings, ALevelReadsItsBalloonsAndKeyPoints) {
    engine::TestApp app;
    LevelSettings read;
    EXPECT_EQ(ProblemsOf(app, R"("balloons": [{"position": [-16, 11, 0], "destination": [-1, 11.5, 0],
        "time": 45, "archer": 4, "charge": {"destructionRadius": 2, "damageRadius": 3, "maxDamage": 9}}],
        "keyPoints": [{"position": [12, 10, 1]}, {"position": [20, 14, -1]}])",
                         read),
              std::vector<std::string>{});
    ASSERT_EQ(read.balloons.size(), 1u);
    EXPECT_EQ(read.balloons[0].destination, engine::Vector3(-1.0f, 11.5f, 0.0f));
    EXPECT_EQ(read.balloons[0].archer, 4);
    EXPECT_EQ(read.balloons[0].charge.maxDamage, 9.0f);
    ASSERT_EQ(read.keyPoints.size(), 2u);
    EXPECT_EQ(read.keyPoints[1].position, engine::Vector3(20.0f, 14.0f, -1.0f));
}

TEST(BalloonSettings, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {R"("balloons": [{"position": [0, -1, 0]}])",
         "levels/T.json: balloons[0].position: expected a height above the ground"},
        {R"("balloons": [{"time": -2}])", "levels/T.json: balloons[0].time: expected 0 or more seconds"},
        {R"("balloons": [{"archer": 0}])",
         "levels/T.json: balloons[0].archer: expected a unit level of 1 or more"},
        {R"("balloons": [{"charge": {"damageRadius": 0}}])",
         "levels/T.json: balloons[0].charge.damageRadius: expected a radius above 0"},
        {R"("keyPoints": [{"position": [3, 0, 0]}])",
         "levels/T.json: keyPoints[0].position: expected a height above the ground"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelSettings read;
        const std::vector<std::string> problems = ProblemsOf(app, c.text, read);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.problem);
    }
}

}  // namespace
