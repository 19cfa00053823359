#include <gtest/gtest.h>

#include "app/bot/BotPlayer.h"
#include "engine/platform/Network.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/services/LocalAdsService.h"
#include "engine/testing/TestApp.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/Resources.h"
#include "tests/game/ShippedGame.h"

namespace {

using Template::Managers::GameManager;

/// The game as it ships, from a fresh save, with the privacy panel to accept.
class BotPlayerTest : public ::testing::Test {
protected:
    engine::TestApp app{7};
    ShippedGame game{engine::ConsentDialogState::Applies};
};

TEST_F(BotPlayerTest, WinsTheFirstLevelOnAFreshSaveThenPlaysTheNext) {
    ASSERT_TRUE(app.Load("Startup"));
    Bot::BotPlayer bot(app.GetEngine(), 2.0f);
    const Bot::LevelReport first = bot.PlayLevel();
    EXPECT_EQ(first.fault, "");
    EXPECT_EQ(first.name, "Level1");
    EXPECT_TRUE(first.won);
    EXPECT_GE(first.turns, 1);
    EXPECT_GT(first.seconds, 0.0);
    EXPECT_TRUE(GameManager::GameData()->main.saves->GetPref(Template::Scriptable::Prefs::Privacy).AsBool())
        << "accepted through the panel";

    const Bot::LevelReport second = bot.PlayLevel();
    EXPECT_EQ(second.fault, "");
    EXPECT_EQ(second.name, GameManager::GameData()->main.levelList.at(1)) << "NEXT opened the next level";
}

}  // namespace
