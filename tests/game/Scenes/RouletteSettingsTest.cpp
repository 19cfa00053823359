#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/testing/TestApp.h"
#include "game/Scenes/RouletteSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Kelmor_Game::UI::UIRouletteLogic;
using Scenes::RouletteSettings;
using Template::Scriptable::Resources;

TEST(RouletteSettings, TheShippedDialsHaveTheirCountsAChestAndTheBestPayInTheSwing) {
    engine::DataProblems problems;
    const RouletteSettings read = RouletteSettings::Load(problems);
    EXPECT_TRUE(problems.empty());
    for (size_t i = 0; i < read.variants.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& sectors = read.variants[i];
        ASSERT_EQ(static_cast<int>(sectors.size()), RouletteSettings::SectorCounts[i]);
        const auto has = [&sectors](UIRouletteLogic::SectorType type) {
            return std::any_of(sectors.begin(), sectors.end(), [type](const auto& s) {
                return s.sectorType == type && s.rightAngle <= UIRouletteLogic::SwingTo;
            });
        };
        EXPECT_TRUE(has(UIRouletteLogic::SectorType::Chest));
        EXPECT_TRUE(has(UIRouletteLogic::SectorType::X4)) << "the pointer can reach x4";
    }
}

TEST(RouletteSettings, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content);
    Resources::SetRoot(content);
    // A four-sector layout around one mistake.
    const auto four = [](const char* mistake) {
        return std::string(R"({"variant4": [)") + mistake +
               R"(, {"type": "X2", "leftAngle": 45, "rightAngle": 90},
                   {"type": "X3", "leftAngle": 90, "rightAngle": 135},
                   {"type": "X4", "leftAngle": 135, "rightAngle": 180}]})";
    };
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"chance": 1.5})", "roulette.json: chance: expected a chance from 0 to 1"},
        {four(R"({"type": "X5", "leftAngle": 0, "rightAngle": 45})"),
         "roulette.json: variant4[0].type: expected one of \"X2\", \"X3\", \"X4\", \"Chest\", found \"X5\""},
        {four(R"({"leftAngle": 0, "rightAngle": 45})"),
         "roulette.json: variant4[0].type: expected a sector type, one of \"X2\", \"X3\", \"X4\", \"Chest\""},
        {four(R"({"type": "Chest", "leftAngle": -10, "rightAngle": 45})"),
         "roulette.json: variant4[0].leftAngle: expected a pointer angle from 0 to 360"},
        {four(R"({"type": "Chest", "leftAngle": 45, "rightAngle": 0})"),
         "roulette.json: variant4[0].rightAngle: expected an angle above leftAngle"},
        {four(R"({"type": "Chest", "leftAngle": 0, "rightAngle": 60})"),
         "roulette.json: variant4[1]: expected a sector clear of variant4[0], which it overlaps"},
        {R"({"variant5": [{"type": "Chest", "leftAngle": 0, "rightAngle": 60}]})",
         "roulette.json: variant5: expected 5 sectors, found 1"},
        {R"({"variant6": [], "spin": 2})", "roulette.json: spin: "},
    };
    for (const Case& c : cases) {
        std::ofstream(content / RouletteSettings::File) << c.text;
        engine::DataProblems problems;
        RouletteSettings::Load(problems);
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems.front().ToString().substr(0, c.problem.size()), c.problem);
    }
}

}  // namespace
