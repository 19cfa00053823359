#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/testing/TestApp.h"
#include "game/Scenes/SkinSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Scenes::SkinSettings;
using Template::Scriptable::Resources;

TEST(SkinSettings, TheShippedFileHasSixDistinctSkinsAfterTodaysTower) {
    engine::DataProblems problems;
    const SkinSettings read = SkinSettings::Load(problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_GE(read.skins.size(), 6u);
    EXPECT_EQ(read.skins[0].tower.style, SkinSettings::TowerStyle::Keep);
    std::set<SkinSettings::TowerStyle> styles;
    for (const SkinSettings::Skin& skin : read.skins) styles.insert(skin.tower.style);
    EXPECT_EQ(styles.size(), read.skins.size());
    const auto objects = read.Objects(3, 64);
    ASSERT_EQ(objects.size(), read.skins.size());
    EXPECT_EQ(objects[2].podiums.podiumLevels.size(), 3u);
    EXPECT_EQ(objects[2].podiums.offcets.size(), 3u);
    EXPECT_EQ(objects[2].tower.model, SkinSettings::TowerName(2));
}

TEST(SkinSettings, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content);
    Resources::SetRoot(content);
    struct Case {
        const char* text;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"skins": [{"name": "skin_keep", "tower": {"style": "marble"}}]})",
         "skins.json: skins[0].tower.style: expected a tower style: keep, stone, timber, ice, gold, dark or "
         "sand, "
         "found \"marble\""},
        {R"({"skins": [{"name": "skin_keep", "podium": {"frame": "#12"}}]})",
         "skins.json: skins[0].podium.frame: expected a colour \"#RRGGBB\", found \"#12\""},
        {R"({"skins": [{"name": "skin_keep", "chest": {"scaleDivider": 0}}]})",
         "skins.json: skins[0].chest.scaleDivider: expected a divider above 0"},
        {R"({"skins": []})",
         "skins.json: skins: expected at least one skin: skin 0 is the bastion's first look"},
    };
    for (const Case& c : cases) {
        std::ofstream(content / SkinSettings::File) << c.text;
        engine::DataProblems problems;
        const SkinSettings read = SkinSettings::Load(problems);
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems.front().ToString(), c.problem);
        EXPECT_FALSE(read.skins.empty()) << "a bastion always has a skin to wear";
    }
}

}  // namespace
