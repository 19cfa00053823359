#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "game/Template/Managers/LevelInstanceId.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"
#include "game/Template/Scriptable/Resources.h"
#include "tests/game/Template/Scriptable/StoreFiles.h"

using engine::DataProblems;
using gametest::WriteText;
using Template::Scriptable::GameDataObject;
using Template::Scriptable::GameDatasManagerObject;
using Template::Scriptable::Prefs;
using Template::Scriptable::Resources;

namespace {

/// A content folder of its own under the test app's data folder.
class GameDataObjectTest : public ::testing::Test {
protected:
    GameDataObjectTest() : content(app.DataFolder() / "content") {
        std::filesystem::create_directories(content / "GameData");
        Resources::SetRoot(content);
    }
    ~GameDataObjectTest() override {}
    void Write(const std::string& file, const std::string& text) { WriteText(content / file, text); }

    // Declared before content, whose initialiser asks it for the data folder.
    engine::TestApp app;
    std::filesystem::path content;
};

// The smallest asset these tests need: a JSON store and two levels, with the other fields left at
// their defaults.
const char* standard = R"({"main": {"saves": {"backend": "json"}, "levelList": ["L0", "L1"]}})";

}  // namespace

TEST_F(GameDataObjectTest, TheRegistryChoosesTheAssetOfTheStoredLevel) {
    Write("GameData.json", standard);
    Write("GameData/Hard.json", R"({"main": {"levelList": ["H0"]}, "maxArrowsCount": 40})");
    Write("GameData/GameTypes.json", R"({"gameDatas": [{"levelID": 1, "gameData": "Hard"}]})");
    EXPECT_EQ(GameDatasManagerObject::GetGameDataByLevel(), "GameData") << "Level is 0";

    // The level is written to the standard asset's store, because that is where the registry reads
    // it. With 1 stored, the entry with levelID 1 matches and "Hard" is returned.
    GameDataObject::GetData(true)->main.saves->SetPref(Prefs::Level, 1);
    EXPECT_EQ(GameDatasManagerObject::GetGameDataByLevel(), "Hard");
    const std::shared_ptr<GameDataObject> hard = GameDataObject::GetData(false);
    EXPECT_EQ(hard->maxArrowsCount, 40);
    // Hard.json names no store. Comparing the pointers shows that both assets use the same object,
    // so progress is not split between them.
    EXPECT_EQ(hard->main.saves, GameDataObject::GetData(true)->main.saves)
        << "an asset without a store shares the standard one";
    EXPECT_EQ(GameDataObject::GetMain(false).levelList, std::vector<std::string>{"H0"});
}

TEST_F(GameDataObjectTest, WithoutARegistryTheStandardAssetIsUsedAndTheRegistryIsNotLookedForAgain) {
    Write("GameData.json", standard);
    EXPECT_EQ(GameDatasManagerObject::GetGameDataByLevel(), "GameData");
    EXPECT_TRUE(GameDatasManagerObject::IsNull());
    Write("GameData/GameTypes.json", R"({"gameDatas": [{"levelID": 0, "gameData": "GameData"}]})");
    EXPECT_EQ(GameDatasManagerObject::GetGameDataByLevel(), "GameData");
    EXPECT_EQ(GameDatasManagerObject::Instance(), nullptr);
}

TEST_F(GameDataObjectTest, TheCacheHoldsEveryAssetOfTheFolderByName) {
    Write("GameData.json", standard);
    Write("GameData/Hard.json", R"({"main": {"levelList": ["H0"]}})");
    Write("GameData/GameTypes.json", R"({"gameDatas": []})");
    GameDataObject::CacheGameDatas();
    ASSERT_TRUE(GameDataObject::CachedGameDatas());
    std::vector<std::string> names;
    for (const auto& [name, asset] : *GameDataObject::CachedGameDatas()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"GameData", "Hard"}));
    EXPECT_EQ(GameDataObject::GetData(true), GameDataObject::CachedGameDatas()->at("GameData"));
}

TEST_F(GameDataObjectTest, AMissingAssetIsReportedAndDefaultsAreUsed) {
    engine::LogCapture log;
    const std::shared_ptr<GameDataObject> asset = GameDataObject::GetData(true);
    EXPECT_TRUE(log.Contains("Dorvik: GameData missing. Go to Menu>Tools>Dorvik..."));
    // These values come from the type's own initialisers, as no file exists in this test.
    EXPECT_EQ(asset->maxArrowsCount, 100);
    EXPECT_EQ(asset->enventDeathForce, engine::Vector3(30.0f, -30.0f, 0.0f));
    EXPECT_TRUE(asset->main.levelList.empty());
}

TEST_F(GameDataObjectTest, MistakesInTheFileNameTheFieldAndTheExpectation) {
    Write("GameData.json", R"({"main": {"levelList": ["L0", 3], "startByTap": "yes", "savess": {}},
                              "maxArrowsCount": 2.5, "tutorialLevels": [{"type": "BowTutorial", "level": "T"}]})");
    DataProblems problems;
    const std::shared_ptr<GameDataObject> asset = Resources::LoadGameData("GameData", &problems);
    ASSERT_NE(asset, nullptr);
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    // The order is the loader's, not that of the text: the unknown field savess comes last inside
    // main but is reported first, and tutorialLevels is reported before maxArrowsCount. One
    // mistake does not stop the loading, so all five appear in one run.
    const std::vector<std::string> expected = {
        "GameData.json: main.savess: unknown field; expected one of: playerTemplate, canvas, saves, "
        "startByTap, "
        "levelList, randomLevelList",
        "GameData.json: main.startByTap: expected true or false, found the text \"yes\"",
        "GameData.json: main.levelList[1]: expected a text in double quotes, found the number 3",
        "GameData.json: tutorialLevels[0].type: expected a tutorial type (\"BombTutorial\"), found "
        "\"BowTutorial\"",
        "GameData.json: maxArrowsCount: expected a whole number, found the number 2.5",
    };
    EXPECT_EQ(lines, expected);
    // A wrong list element is dropped and its neighbours stay; a wrong single value leaves the
    // default, so 2.5 becomes 100 and not 2.
    EXPECT_EQ(asset->main.levelList, std::vector<std::string>{"L0"});
    EXPECT_EQ(asset->maxArrowsCount, 100);
}

TEST_F(GameDataObjectTest, AfterGameBonusesAreAddedAmountsAndTheSkinAKnownLook) {
    Write("GameData.json", R"({"afterGameOptions": {"heathBonus": 20, "arrowBonus": -1, "skin": "Gold"}})");
    DataProblems problems;
    ASSERT_NE(Resources::LoadGameData("GameData", &problems), nullptr);
    std::vector<std::string> lines;
    for (const auto& problem : problems) lines.push_back(problem.ToString());
    const std::vector<std::string> expected = {
        "GameData.json: afterGameOptions.arrowBonus: expected 0 to 5 projectiles added per shot",
        "GameData.json: afterGameOptions.heathBonus: expected 0 to 5 health added to each enemy archer "
        "(1.5 makes 3 into 4)",
        "GameData.json: afterGameOptions.skin: expected an arrow skin (\"DarkSteel\") or \"\" for the plain "
        "arrow",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(GameDataObjectTest, AssetNamesCannotLeaveTheirFolder) {
    // This file exists and is valid, one step above the GameData folder, so null for "../secret"
    // comes from refusing the name and not from a missing file.
    Write("secret.json", standard);
    for (const char* name : {"../secret", "/etc/passwd", "", ".hidden", "a/b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Resources::LoadGameData(name), nullptr);
    }
}

TEST(BossOptions, TheFirstEntryWhoseLevelHasTheIdNamesTheBoss) {
    using Template::Managers::LevelInstanceId;
    GameDataObject::BossOptions options;
    EXPECT_EQ(options.IsNextBossLevel(0), std::nullopt) << "an empty list means no boss";
    // L1 is listed twice on purpose: the lookup stops at the first match and gives Boss1, not
    // BossLater.
    options.levelsCount = {{"L1", "Boss1"}, {"L3", "Boss3"}, {"L1", "BossLater"}};
    EXPECT_EQ(options.IsNextBossLevel(LevelInstanceId::Of("L1")), "Boss1");
    EXPECT_EQ(options.IsNextBossLevel(LevelInstanceId::Of("L3")), "Boss3");
    EXPECT_EQ(options.IsNextBossLevel(LevelInstanceId::Of("L2")), std::nullopt);
    EXPECT_EQ(options.IsNextBossLevel(0), std::nullopt) << "0 is stored after a won boss battle";
}
