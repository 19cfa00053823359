#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/TestApp.h"
#include "game/Scenes/ArmySettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Scenes::ArmySettings;
using Template::Scriptable::Resources;

/// Reads `text` as the army file of a content folder of its own.
std::vector<std::string> ProblemsOf(const engine::TestApp& app, const std::string& text, ArmySettings& read) {
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content);
    std::ofstream(content / ArmySettings::File) << text;
    Resources::SetRoot(content);
    engine::DataProblems problems;
    read = ArmySettings::Load(problems);
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    return lines;
}

TEST(ArmySettings, TheShippedFileGivesThreeGrowingPitsAndARisingPriceList) {
    engine::DataProblems problems;
    const ArmySettings army = ArmySettings::Load(problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(army.pits.size(), 3u);
    const auto cells = [](const ArmySettings::Pit& pit) {
        return (pit.XSize.y - pit.XSize.x + 1.0f) * (pit.ZSize.y - pit.ZSize.x + 1.0f);
    };
    EXPECT_LT(cells(army.pits[0]), cells(army.pits[1]));
    EXPECT_LT(cells(army.pits[1]), cells(army.pits[2]));
    EXPECT_TRUE(std::is_sorted(army.cost.begin(), army.cost.end()));
}

TEST(ArmySettings, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    struct Case {
        const char* text;
        std::string problem;
    };
    // List positions in the messages count from 0, so 80.5 is cost[1]. Field names are matched by
    // case, which makes "Xsize" an unknown field.
    const Case cases[] = {
        {R"({"cellSize": "big"})", "army.json: cellSize: expected a number, found the text \"big\""},
        {R"({"cost": [50, 80.5]})", "army.json: cost[1]: expected a whole number, found the number 80.5"},
        {R"({"pits": [{"XSize": {"min": 2, "max": 1}}]})",
         "army.json: pits[0].XSize.min: expected min to be at most max"},
        {R"({"pits": [{"Xsize": {"min": 0, "max": 1}}]})",
         "army.json: pits[0].Xsize: unknown field; expected one of: XSize, ZSize, cameraOffcet"},
        {R"({"currentPit": 3})", "army.json: currentPit: expected the index of one of the pits, from 0"},
    };
    for (const Case& c : cases) {
        ArmySettings read;
        const std::vector<std::string> problems = ProblemsOf(app, c.text, read);
        ASSERT_FALSE(problems.empty()) << c.text;
        // Only the first message is compared, so a case may give more of them.
        EXPECT_EQ(problems.front(), c.problem);
    }
    ArmySettings read;
    // One wrong and one right field in the same file show that a mistake does not end the reading.
    ProblemsOf(app, R"({"cellSize": "big", "cost": [10, 20]})", read);
    EXPECT_FLOAT_EQ(read.cellSize, ArmySettings{}.cellSize) << "a wrong field keeps its default";
    EXPECT_EQ(read.cost, (std::vector<int>{10, 20})) << "the right ones are read";
}

}  // namespace
