#include <gtest/gtest.h>

#include <optional>

#include "app/bot/BotPlayer.h"
#include "engine/testing/TestApp.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "tests/game/ShippedGame.h"

namespace {

// A new player should win the first battle in a handful of volleys, even learning the aim.
constexpr int MostVolleys = 5;
// Physics steps a frame while the bot watches, as the bot's command line runs it.
constexpr int IdleSteps = 3;

/// The game as it ships from a fresh save, for one seed of its randomness.
class NaiveBotTest : public ::testing::TestWithParam<unsigned> {
protected:
    engine::TestApp app{GetParam()};
    ShippedGame game{std::nullopt};
};

TEST_P(NaiveBotTest, WinsTheFirstLevelLearningTheAimFromTheScreen) {
    // Past the aiming lessons, whose ghost would tell it the force: here it learns alone.
    Template::Scriptable::GameDataObject::GetData(true)->main.saves->SetPref(
        Template::Scriptable::Prefs::TutorEnd, true);
    ASSERT_TRUE(app.Load("Startup"));
    Bot::BotPlayer bot(app.GetEngine(), 0.0f, IdleSteps);
    bot.AimNaively();
    const Bot::LevelReport report = bot.PlayLevel();
    EXPECT_EQ(report.fault, "");
    EXPECT_EQ(report.name, "Level1");
    EXPECT_TRUE(report.won);
    EXPECT_LE(report.turns, MostVolleys);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NaiveBotTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
