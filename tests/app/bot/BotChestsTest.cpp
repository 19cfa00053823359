#include <gtest/gtest.h>

#include "app/bot/BotChests.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "game/Kelmor_Game/UI/Chests/ChestsGenerator.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/UIManager.h"
#include "tests/game/ShippedGame.h"

namespace {

using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

class BotChestsTest : public ::testing::Test {
protected:
    /// The fourth level opened with three keys held.
    void OpenLevel() {
        ASSERT_TRUE(app.Load("Startup"));
        app.StepSeconds(3.0f);
        auto& store = Store();
        store.SetPref(Prefs::TutorEnd, true);
        store.SetPref(Prefs::CompletedLevels, 3);
        store.SetPref(Prefs::Level, 2);
        store.SetPref(Prefs::KeysCount, 3);
        GameManager::LoadLevel(*GameManager::GameData(), false);
        app.StepSeconds(1.0f);
        // The shipped levels get their key balloons elsewhere; the room's key row needs the draw.
        engine::GameObject::Create("Key Generator").AddComponent<Kelmor_Game::Keys::KeyGenerator>();
    }
    static Template::Scriptable::AbstractSavesDataObject& Store() {
        return *GameManager::GameData()->main.saves;
    }

    engine::TestApp app{5};
    Bot::BotFinger finger{app.GetEngine()};
    ShippedGame game{engine::ConsentDialogState::DoesNotApply};
};

TEST_F(BotChestsTest, OpensEveryChestItHasKeysForTakesOneVideoAndLeaves) {
    OpenLevel();
    Bot::LevelReport report;
    EXPECT_FALSE(Bot::BotChests::Visit(finger, report)) << "no room is up";
    EXPECT_FALSE(report.chestRoom);
    Template::Managers::UIManager::Instance()->chestWindow->SetActive(true);
    app.StepSeconds(1.1f);
    ASSERT_TRUE(Bot::BotChests::Visit(finger, report));
    EXPECT_TRUE(report.chestRoom);
    EXPECT_EQ(report.chestsOpened, 5) << "three keys, then two for the video";
    EXPECT_EQ(Store().GetPref(Prefs::KeysCount).AsInt(), 0);
    if (report.skinWon) {
        EXPECT_NE(Store().GetPref(Prefs::BastionSkin).AsInt(), 0) << "the bot wears what it won";
    }
}

}  // namespace
