/*
 * Checks the burst of coins on the win and lose screens: what the counters show, what is stored
 * and when, and how coins are spawned and launched. The result screen tests open a level, end it
 * and step through fixed times, comparing labels with the stored points. The others build a burst
 * or an icon directly on the level canvas, so they must call Open first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Kelmor_Game/UI/CoinExploder.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Scenes/CoinCanvasTemplate.h"
#include "game/Template/Managers/GameManager.h"
#include "tests/game/Kelmor_Game/UI/CoinScene.h"

using Kelmor_Game::UI::CoinExploder;
using Kelmor_Game::UI::UIMoneyDisplay;
using Template::Scriptable::Prefs;

namespace {

/// Starts a burst from inside a frame, as the window's clip event does.
class ExplodeOnStart : public engine::Behaviour {
public:
    explicit ExplodeOnStart(CoinExploder& burst) : burst(&burst) {}

protected:
    // Runs during the component's first frame, so the frame counts of a test include the frame of
    // the call.
    void Start() override { burst->ExplodeCoins(); }

private:
    CoinExploder* burst;
};

class CoinBurstTest : public cointest::CoinScene {
protected:
    /// The exploder of the result screen `screen` ("Win UI" or "Death UI").
    static CoinExploder& Exploder(const char* screen) {
        engine::Transform* burst = engine::GameObject::Find(screen)->GetTransform().Find("Coin Burst");
        return *burst->GetGameObject().GetComponent<CoinExploder>();
    }
    static int ActiveCoins(const CoinExploder& exploder) {
        int active = 0;
        // Pool entries may be empty handles, which count as not active.
        for (const auto& coin : exploder.pool) active += coin && coin->GetGameObject().ActiveSelf() ? 1 : 0;
        return active;
    }
    static engine::RectTransform& GameManagerCanvas() {
        return static_cast<engine::RectTransform&>(Template::Managers::GameManager::Canvas()->GetTransform());
    }
    /// A burst of its own on the level canvas, scattering from the centre to an icon at the top.
    static CoinExploder& StandaloneExploder() {
        engine::RectTransform& area = engine::RectTransform::Create("Test Burst", &GameManagerCanvas());
        area.Stretch();
        auto& burst = area.GetGameObject().AddComponent<CoinExploder>();
        burst.coinTemplate = std::string(Scenes::CoinCanvasTemplate::CoinName);
        burst.center = &engine::RectTransform::Create("Centre", &area);
        burst.coin = &engine::RectTransform::Create("Target", &area);
        burst.coin->Place({0.5f, 1.0f}, {0.0f, -100.0f}, engine::Vector2(50.0f));
        return burst;
    }
    /// Wins, waits for the win screen and its burst, and returns the burst.
    CoinExploder& WinAndWaitForTheBurst() {
        Ui().Win();
        app.StepSeconds(2.3f);
        return Exploder("Win UI");
    }
};

}  // namespace

TEST_F(CoinBurstTest, TheWinScreenCountsTheRewardInAndEndsOnTheStoredBalance) {
    struct Case {
        const char* what;
        int before;
        float reward;
        int perCoin;  // what each of the 26 arriving coins adds
    };
    // The amount per coin matches the reward divided by 52, twice the number of coins, truncated
    // and at least 1: 260 gives 5, 400 gives 7 and 10 gives 1. The burst's own sum therefore
    // differs from the balance. For 400 it ends at 12000 + 26 * 7 = 12182, yet the label must
    // finish on the stored 12400.
    const Case cases[] = {
        {"a plain reward", 1000, 260.0f, 5},
        {"a reward under twice the coins: each coin still adds one", 7, 10.0f, 1},
        {"no reward at all", 50, 0.0f, 1},
        {"a balance in thousands", 12000, 400.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.before);
        level->rewardCoins = c.reward;
        CoinExploder& burst = WinAndWaitForTheBurst();
        const int after = c.before + static_cast<int>(c.reward);
        EXPECT_EQ(Stored(Prefs::Points), after) << "the win screen books the reward as it shows";
        // The expected text comes from the same formatter, so the test does not depend on the
        // device culture.
        EXPECT_EQ(LabelText("Win UI", "Coins Counter/Count"), UIMoneyDisplay::FormatNumber(c.before))
            << "the count starts from the balance before the reward";
        EXPECT_EQ(LabelText("Money Display", "Count"), UIMoneyDisplay::FormatNumber(after))
            << "the level's own counter shows the booking at once";
        app.StepSeconds(2.8f);  // the pause, and most of the flights
        EXPECT_GT(burst.coinsCount, c.before);
        app.StepSeconds(0.4f);
        EXPECT_EQ(burst.coinsCount, c.before + 26 * c.perCoin) << "every coin has arrived";
        EXPECT_EQ(LabelText("Win UI", "Coins Counter/Count"), UIMoneyDisplay::FormatNumber(after));
        EXPECT_EQ(Stored(Prefs::Points), after) << "the burst itself books nothing";
        app.Step();
        // Both ways of cleaning up are accepted: an emptied pool, or coins kept but switched off.
        EXPECT_TRUE(burst.pool.empty() || ActiveCoins(burst) == 0) << "every coin is gone";
    }
}

TEST_F(CoinBurstTest, TheLoseScreenCountsTheHalfRewardThatRestartBooks) {
    Open(300);
    level->rewardCoins = 45.0f;
    Ui().Loose();
    app.StepSeconds(0.2f);
    EXPECT_EQ(LabelText("Death UI", "Coins Counter/Count"), "300") << "nothing is booked yet";
    app.StepSeconds(3.2f);
    // The count is 300 plus 22, as half of 45 is 22.5. Nothing reaches the store until Restart.
    EXPECT_EQ(LabelText("Death UI", "Coins Counter/Count"), "322");
    Ui().Restart();
    EXPECT_EQ(Stored(Prefs::Points), 322) << "half of 45, truncated, as the count showed";
}

TEST_F(CoinBurstTest, CoinsAreSpawnedAndThenLaunchedOneAndThenFivePerFrame) {
    Open(0);
    CoinExploder& burst = StandaloneExploder();
    std::vector<int> spawned, launched;
    const auto note = [&] {
        spawned.push_back(static_cast<int>(burst.pool.size()));
        launched.push_back(ActiveCoins(burst));
    };
    burst.GetGameObject().AddComponent<ExplodeOnStart>(burst);
    for (int frame = 0; frame < 12; ++frame) {
        app.Step();
        note();
    }
    // One coin is spawned in the first frame and five in each later one, so 1 + 5 * 5 = 26 is
    // reached in frame six. Coins stay inactive until then. Launching starts in frame seven with
    // the same steps and ends in frame twelve.
    EXPECT_EQ(spawned, (std::vector<int>{1, 6, 11, 16, 21, 26, 26, 26, 26, 26, 26, 26}));
    EXPECT_EQ(launched, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 6, 11, 16, 21, 26}));
}

TEST_F(CoinBurstTest, AnInactiveExploderBurstsNothing) {
    Open(0);
    CoinExploder& burst = StandaloneExploder();
    burst.GetGameObject().SetActive(false);
    burst.ExplodeCoins();
    // Ten frames are ample, since a running burst adds its first coin in the first frame.
    app.Step(10);
    EXPECT_TRUE(burst.pool.empty());
}

TEST_F(CoinBurstTest, APulseWhileTheIconIsGrowingIsSkippedAndOneAtRestOrSwingingBackStartsAgain) {
    Open(0);
    engine::Transform& icon = engine::RectTransform::Create("Icon", &GameManagerCanvas());
    // Short frames let the test catch the scale just past 1.01 and 0.99; at a normal frame length
    // it could jump over these moments.
    app.frameSeconds = 0.002f;
    const auto stepUntil = [&](auto condition) {
        // Gives up after 200 frames, 0.4 seconds here, and then returns false, so a pulse that
        // never gets there fails the assertion instead of looping forever.
        for (int frame = 0; frame < 200 && !condition(); ++frame) app.Step();
        return condition();
    };
    CoinExploder::PulseCoins(icon);
    ASSERT_TRUE(stepUntil([&] { return icon.LocalScale().x > 1.01f; }));
    const float growing = icon.LocalScale().x;
    CoinExploder::PulseCoins(icon);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, growing) << "skipped: the running pulse goes on";
    ASSERT_TRUE(stepUntil([&] { return icon.LocalScale().x < 0.99f; }));
    // The icon is now in the swing below full size. A new pulse is accepted there and puts the
    // scale back to 1 at once, before any frame runs.
    CoinExploder::PulseCoins(icon);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.0f) << "a pulse below full size starts afresh";
    app.StepSeconds(0.3f);
    EXPECT_NEAR(icon.LocalScale().x, 1.0f, 1e-4f) << "pulses end at rest and never stack";
}
