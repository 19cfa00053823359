#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/TestApp.h"
#include "game/Scenes/GameDataCheck.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/Initer.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/Resources.h"

using Template::Managers::GameManager;
using Template::Scriptable::Resources;

namespace {

class BattleLevelSceneTest : public ::testing::Test {
protected:
    engine::TestApp app;
};

}  // namespace

TEST_F(BattleLevelSceneTest, TheShippedDataHasNoProblems) {
    std::vector<std::string> lines;
    for (const auto& problem : Scenes::GameDataCheck::Run()) lines.push_back(problem.ToString());
    EXPECT_EQ(lines, std::vector<std::string>{});
}

TEST_F(BattleLevelSceneTest, TheStartUpSceneOpensFirstAndTheFirstLevelFollowsUnderItsGameManager) {
    Scenes::GameScenes::RegisterAll();
    ASSERT_NE(engine::SceneRegistry::At(0), nullptr);
    EXPECT_EQ(engine::SceneRegistry::At(0)->name, "Startup");
    const engine::SceneEntry* first = engine::SceneRegistry::At(1);
    ASSERT_NE(first, nullptr);
    const auto gameData = Template::Scriptable::GameDataObject::GetData(true);
    EXPECT_EQ(first->name, gameData->main.levelList.front());
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    app.Step(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::GameData(), gameData);
    ASSERT_NE(GameManager::CurrentLevel(), nullptr);
    EXPECT_FLOAT_EQ(GameManager::CurrentLevel()->rewardCoins, 40.0f) << "from levels/Level1.json";
    EXPECT_NE(GameManager::Camera(), nullptr);
    EXPECT_NE(engine::GameObject::Find("Ground"), nullptr);
    EXPECT_NE(GameManager::CurrentLevel()->PlayerSpawn(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Template::Managers::Initer>(), nullptr);
}

TEST_F(BattleLevelSceneTest, TheCheckNamesTheFileTheFieldAndTheExpectation) {
    const std::filesystem::path content = app.DataFolder() / "content";
    std::filesystem::create_directories(content / "levels");
    std::filesystem::create_directories(content / "GameData");
    const auto write = [&content](const std::string& file, const std::string& text) {
        std::ofstream(content / file) << text;
    };
    write("GameData.json",
          R"({"main": {"saves": {"backend": "json"}, "levelList": ["A", "B", ""], "canvas": "Hud"},
        "bossOptions": {"levelsCount": [{"gameLevel": "Z", "bossLevel": "Boss"}]}})");
    write("levels/A.json", R"({"rewardCoins": 10, "groundSize": [1, 1]})");
    write("GameData/Other.json", "{");
    Resources::SetRoot(content);
    std::vector<std::string> lines;
    for (const auto& problem : Scenes::GameDataCheck::Run()) lines.push_back(problem.ToString());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "GameData.json: main.levelList[2]: expected a scene name, found \"\"");
    EXPECT_EQ(lines[1], "levels/A.json: groundSize: expected three numbers [x, y, z], found an array");
    EXPECT_EQ(lines[2].rfind("levels/B.json: the file is missing", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "GameData.json: main.canvas: expected the name of a template, found \"Hud\"");
    EXPECT_EQ(lines[4],
              "GameData.json: bossOptions.levelsCount[0].gameLevel: expected a scene of main.levelList, "
              "found \"Z\"");
    // A boss entry naming no scene left the start-up screen waiting for ever.
    EXPECT_EQ(lines[5],
              "GameData.json: bossOptions.levelsCount[0].bossLevel: expected the name of a boss scene with a "
              "file under boss/, found \"Boss\"");
    EXPECT_EQ(lines[6].rfind("GameData/Other.json: not valid JSON", 0), 0u) << lines[6];
    EXPECT_EQ(lines[7], "loc.csv: the built-in text table is missing");
}

// A broken environments, physics layers or sounds file used to pass the check unread, and a
// number past any type's range (1e309) aborted the check.
TEST_F(BattleLevelSceneTest, TheCheckReadsEveryContentFileTheGameReads) {
    const std::string files[] = {"environments.json", "physics_layers.json", "sounds.json", "units.json",
                                 "army.json"};
    int folder = 0;
    for (const std::string& file : files) {
        for (const char* broken : {"{ not json", R"({"audioSourceCount": 1e309})"}) {
            SCOPED_TRACE(file + " holding " + broken);
            const std::filesystem::path content = app.DataFolder() / ("content-" + std::to_string(folder++));
            std::filesystem::create_directories(content);
            std::filesystem::copy(Resources::Root(), content, std::filesystem::copy_options::recursive);
            std::ofstream(content / file) << broken;
            const std::filesystem::path shipped = Resources::Root();
            Resources::SetRoot(content);
            std::vector<std::string> lines;
            for (const auto& problem : Scenes::GameDataCheck::Run()) lines.push_back(problem.ToString());
            Resources::SetRoot(shipped);
            // A broken units table also leaves the game data naming archers it no longer has.
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&file](const std::string& line) {
                return line.rfind(file + ": not valid JSON", 0) == 0;
            })) << ::testing::PrintToString(lines);
        }
    }
}
