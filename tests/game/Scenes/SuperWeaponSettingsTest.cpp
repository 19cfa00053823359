#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Scenes/SuperWeaponSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace {

using Scenes::SuperWeaponSettings;
using Template::Scriptable::Resources;

TEST(SuperWeaponSettings, TheShippedFileListsTheBombAndItsUnlockWithItsTutorial) {
    engine::DataProblems problems;
    const SuperWeaponSettings read = SuperWeaponSettings::Load(problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_FALSE(read.weapons.empty());
    EXPECT_EQ(read.weapons[0].Icon(), Kelmor_Game::UI::GameSprite::Bomb);
    ASSERT_FALSE(read.unlocks.empty());
    EXPECT_EQ(read.unlocks[0].openLevel, 10) << "the bomb tutorial is the 11th level played";
    EXPECT_EQ(read.unlocks[0].tutorialName, Template::Scriptable::GameDataObject::TutorType::BombTutorial);
}

TEST(SuperWeaponSettings, AMistakeNamesTheFileTheFieldAndWhatWasExpected) {
    engine::TestApp app;
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content);
    Resources::SetRoot(content);
    struct Case {
        const char* text;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"weapons": [{"weaponName": "weapon_bomb", "icon": "Bom"}]})",
         "weapons.json: weapons[0].icon: expected the name of one of the game's icons, such as \"Bomb\", "
         "found "
         "\"Bom\""},
        {R"({"unlocks": [{"caption": "weapon_bomb", "openLevel": 0}]})",
         "weapons.json: unlocks[0].openLevel: expected a number of completed levels of 1 or more"},
        {R"({"unlocks": [{"caption": "weapon_bomb", "tutorialName": "Bombs"}]})",
         "weapons.json: unlocks[0].tutorialName: expected a tutorial type, \"BombTutorial\", found "
         "\"Bombs\""},
        {R"({"weapons": [{"weaponName": "weapon_bomb", "inHandModel": "NoSuchModel"}]})",
         "weapons.json: weapons[0].inHandModel: expected the name of a template or \"\", found "
         "\"NoSuchModel\""},
        {R"({"delay": -1})", "weapons.json: delay: expected seconds of 0 or more"},
    };
    for (const Case& c : cases) {
        std::ofstream(content / SuperWeaponSettings::File) << c.text;
        engine::DataProblems problems;
        SuperWeaponSettings::Load(problems);
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems.front().ToString(), c.problem);
    }
}

}  // namespace
