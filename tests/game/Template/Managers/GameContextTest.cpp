#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/UIManager.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "game/Template/Scriptable/GameDatasManagerObject.h"
#include "game/Template/Scriptable/Resources.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

using Kelmor_Game::Gameplay::Bastion;
using Kelmor_Game::Gameplay::Player_Bastion;
using Localization::LocalizationManager;
using Template::Managers::GameContext;
using Template::Managers::GameManager;
using Template::Managers::GameStage;
using Template::Managers::UIManager;
using Template::Scriptable::GameDataObject;
using Template::Scriptable::GameDatasManagerObject;
using Template::Scriptable::Prefs;
using Template::Scriptable::Resources;

namespace {

// A game loads its data, caches and text table and moves through its levels as it goes; the
// next game in the same process (the next test, the next bot run) must read them afresh, not
// find the last one's.
TEST(GameContext, ASecondGameStartsFromNothing) {
    {
        engine::TestApp first;
        GameManager::GameData() = GameDataObject::GetData(true);
        GameDataObject::CacheGameDatas();
        GameDatasManagerObject::GetGameDataByLevel();
        Resources::SharedStore("json")->SetPref(Prefs::Points, 7);
        auto& text = engine::GameObject::Create("Localization").AddComponent<LocalizationManager>();
        text.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
        text.saves->SetPref(Prefs::LastLangDownload, "01.01.2999 00:00:00");  // no download
        text.data = "key,English\nbuy,Buy\n";
        text.Init();
        LocalizationManager::OnLocFileError() += [](const std::string&) {};
        GameManager::GameStage() = GameStage::EndWait;
        GameManager::StartGame() += [] {};
        GameManager::EndGame() += [] {};
        GameManager::TapToPlayUI() += [] {};
        GameManager::isTutorial() = true;
        GameManager::completedTutors().list = {"BombTutorial"};
        GameManager::currentLevelNumber() = 4;
        GameManager::currentLevelInstanceID() = 9;
        UIManager::lastLevels() = {2, 0};
        Bastion::OnBattleEnd() += [](bool) {};
        Player_Bastion::canvasRaycaster() = [](engine::Vector2) { return true; };
        Analytics::AnalyticsManager::eventParameters()["placement"] = "BUY_UNIT";  // never reported
        ASSERT_NE(GameManager::GameData(), nullptr);
        ASSERT_TRUE(GameDataObject::CachedGameDatas());
        ASSERT_NE(LocalizationManager::Table(), nullptr);
    }
    engine::TestApp second;
    EXPECT_EQ(GameManager::GameData(), nullptr);
    EXPECT_FALSE(GameDataObject::CachedGameDatas());
    EXPECT_EQ(GameDatasManagerObject::Instance(), nullptr);
    EXPECT_FALSE(GameDatasManagerObject::IsNull()) << "the registry is looked for again";
    EXPECT_EQ(Resources::SharedStore("json")->GetPref(Prefs::Points).AsInt(), 0);
    EXPECT_EQ(LocalizationManager::Table(), nullptr);
    EXPECT_EQ(LocalizationManager::CurrentLang(), 0);
    EXPECT_EQ(LocalizationManager::OnLocFileError().Count(), 0u) << "no listener of the last game is called";
    EXPECT_EQ(GameManager::GameStage(), GameStage::StartWait);
    EXPECT_EQ(GameManager::StartGame().Count() + GameManager::EndGame().Count() +
                  GameManager::TapToPlayUI().Count(),
              0u);
    EXPECT_FALSE(GameManager::isTutorial());
    EXPECT_TRUE(GameManager::completedTutors().list.empty());
    EXPECT_EQ(GameManager::currentLevelNumber(), 0);
    EXPECT_EQ(GameManager::currentLevelInstanceID(), -1);
    EXPECT_TRUE(UIManager::lastLevels().empty()) << "the random draw forgets the last game's levels";
    EXPECT_EQ(Bastion::OnBattleEnd().Count(), 0u);
    EXPECT_FALSE(Player_Bastion::canvasRaycaster()) << "no hit test of the last game's canvas";
    EXPECT_TRUE(Analytics::AnalyticsManager::eventParameters().empty());
}

TEST(GameContext, WithoutGameDataTheStoreKeepsNothing) {
    engine::TestApp app;
    Template::Scriptable::AbstractSavesDataObject& store = GameContext::Get().Store();
    store.SetPref(Prefs::Points, 5);
    store.AddToPref(Prefs::Level, 2);
    EXPECT_EQ(store.GetPref(Prefs::Points).AsInt(), 0);
    EXPECT_EQ(store.GetPref(Prefs::Level).AsInt(), 0);
    EXPECT_EQ(store.GetPref(Prefs::TutorialLevelName).AsString(), "");

    auto gameData = std::make_shared<GameDataObject>();
    gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    GameManager::GameData() = gameData;
    EXPECT_EQ(&GameContext::Get().Store(), gameData->main.saves.get())
        << "the game data's store once there is one";
}

}  // namespace
