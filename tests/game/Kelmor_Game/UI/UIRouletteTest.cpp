#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/services/ScriptedAdsService.h"
#include "engine/services/Services.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/ServicesSettings.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Kelmor_Game/UI/UIRouletteChance.h"
#include "game/Kelmor_Game/UI/UIRouletteLogic.h"
#include "game/Template/Managers/GameContext.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/Kelmor_Game/UI/CoinScene.h"

namespace {

using Kelmor_Game::UI::UIMoneyDisplay;
using Kelmor_Game::UI::UIRouletteChance;
using Kelmor_Game::UI::UIRouletteLogic;
using SectorType = UIRouletteLogic::SectorType;
using Template::Scriptable::Prefs;

constexpr int Reward = 40;
constexpr int Balance = 100;

/// A store that remembers the balance of its last save.
class SavingStore : public Template::Scriptable::SavesDataObjectJson {
public:
    void Save() override {
        SavesDataObjectJson::Save();
        // The first save writes the fresh file, before the table it reads from is built.
        if (!prefsData.empty()) savedPoints = GetPref(Prefs::Points).AsInt();
    }
    int savedPoints = -1;
};

/// A level with a reward of 40 coins, 100 coins stored, the game's level canvas and the ads
/// service stand-in with a video ready.
class UIRouletteTest : public cointest::CoinScene {
protected:
    UIRouletteTest() {
        gameData->main.saves = store;
        Analytics::ServicesSettings settings;
        settings.androidRewardedAdUnitId = "0123456789abcdef";
        Analytics::ServicesSettings::Set(settings);
        engine::Services::InstallAds(&ads);
        engine::GameObject::Create("Services").AddComponent<Analytics::AnalyticsManager>();
        app.Step();
        ads.ReportInitialized(engine::ConsentDialogState::DoesNotApply);
        app.StepSeconds(1.1f);
        ads.FinishLoad(true);
    }
    ~UIRouletteTest() override {
        // The ads manager unsubscribes from the stand-in as it goes, so it goes while `ads` lives.
        if (engine::GameObject* services = engine::GameObject::Find("Services")) {
            app.GetEngine().Destroy(*services);
            app.Step();
        }
        engine::Services::InstallAds(nullptr);
        Analytics::ServicesSettings::Reload();
    }
    /// Opens the level and wins it, the draw left to `chance`; returns once the win screen is up.
    void Win(float chance) {
        Open(Balance, 0, false, false);
        level->rewardCoins = static_cast<float>(Reward);
        Ui().roulette->chance = chance;
        Ui().Win();
        app.StepSeconds(2.05f);
    }
    /// Wins with the roulette offered: a streak of refusals leaves the draw no other outcome.
    void WinWithTheRoulette() {
        Template::Managers::GameContext::Get().randomStreaks.insert_or_assign(
            std::string(UIRouletteChance::ScriptName), std::array<int, 2>{0, 3});
        Win(0.0f);
        ASSERT_TRUE(Shown("Roulette"));
    }
    static UIRouletteLogic& Logic() { return *engine::FindObjectOfType<UIRouletteLogic>(true); }
    /// Lets the pointer swing on until it is over a sector of `type`.
    void SwingTo(SectorType type) {
        for (int frame = 0; frame < 500 && Logic().currentSectorType != type; ++frame) app.Step();
        ASSERT_EQ(Logic().currentSectorType, type);
    }
    /// The video of the bonus button plays, watched to its end or closed early; the next one loads.
    void Video(bool watched) {
        ads.Display();
        if (watched) ads.EarnReward();
        ads.Hide();
        ads.FinishLoad(true);
        app.Step(2);
    }
    std::string BonusText() { return Logic().buttonText->Text(); }
    /// The reward and the level are booked exactly once, saved, and the player may go on.
    void ExpectBooked(int coins) {
        EXPECT_EQ(Stored(Prefs::Points), Balance + coins);
        EXPECT_EQ(store->savedPoints, Balance + coins) << "saved before the player can leave";
        EXPECT_EQ(Stored(Prefs::Level), 1) << "the progress moves on once";
        EXPECT_EQ(Stored(Prefs::CompletedLevels), 1);
        EXPECT_FALSE(Shown("Roulette"));
        EXPECT_TRUE(Shown("Next Button"));
        EXPECT_TRUE(Shown("Star Left")) << "the stars the dial stood in place of are back";
    }

    std::shared_ptr<SavingStore> store = std::make_shared<SavingStore>();
    engine::ScriptedAdsService ads;
};

TEST_F(UIRouletteTest, FourWinsInARowNeitherAllShowNorAllHideIt) {
    // A sure draw is flipped on the fourth win.
    for (const float chance : {0.0f, 1.0f, 0.5f}) {
        SCOPED_TRACE(chance);
        std::vector<bool> shown;
        for (int win = 0; win < 12; ++win) {
            Store().SetPref(Prefs::Level, 0);
            Win(chance);
            shown.push_back(Shown("Roulette"));
            EXPECT_NE(Shown("Next Button"), shown.back());
            // The plain reward is the player's as soon as the screen shows, dial or not.
            EXPECT_EQ(Stored(Prefs::Points), Balance + Reward);
            EXPECT_EQ(store->savedPoints, Balance + Reward);
        }
        int run = 1;
        for (size_t i = 1; i < shown.size(); ++i) {
            run = shown[i] == shown[i - 1] ? run + 1 : 1;
            EXPECT_LE(run, 3) << "at win " << i;
        }
    }
}

TEST_F(UIRouletteTest, TheVideoPaysTheSectorUnderThePointerAndAnythingElseThePlainReward) {
    struct Case {
        const char* what;
        SectorType sector;
        const char* button;
        bool watched;
        int booked;
    };
    const Case cases[] = {
        {"x3 watched to the end", SectorType::X3, "<sprite=14> 120 <sprite=15>", true, 3 * Reward},
        {"x3 closed early", SectorType::X3, "<sprite=14> 120 <sprite=15>", false, Reward},
        {"the chest watched", SectorType::Chest, "<sprite=14> 0 <sprite=15>", true, Reward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store().SetPref(Prefs::Level, 0);
        Store().SetPref(Prefs::CompletedLevels, 0);
        WinWithTheRoulette();
        EXPECT_EQ(LabelText("Roulette", "Plain Reward"), "40 <sprite=15>");
        EXPECT_FALSE(Shown("Next Button"));
        EXPECT_FALSE(Shown("Star Left")) << "the dial stands where the stars were";
        SwingTo(c.sector);
        EXPECT_EQ(BonusText(), c.button);
        ASSERT_TRUE(app.ClickButton("Bonus Button"));
        EXPECT_EQ(ads.showRequests.back(), "GET_BONUS");
        const SectorType pressedOn = Logic().currentSectorType;
        app.StepSeconds(1.0f);
        EXPECT_EQ(Logic().currentSectorType, pressedOn) << "the pointer stops where it was pressed";
        EXPECT_EQ(Stored(Prefs::Points), Balance + Reward) << "only the plain reward while the video plays";
        Video(c.watched);
        ExpectBooked(c.booked);
        EXPECT_EQ(LabelText("Coins Add", "Amount"), "+" + std::to_string(c.booked) + "<sprite=15>");
        // The win screen's own counter counts in what was booked and ends on the balance.
        app.StepSeconds(4.0f);
        EXPECT_EQ(LabelText("Win UI", "Coins Counter/Count"),
                  UIMoneyDisplay::FormatNumber(Balance + c.booked));
    }
}

TEST_F(UIRouletteTest, NoThanksShowsAfterTwoSecondsAndBooksThePlainReward) {
    WinWithTheRoulette();
    app.StepSeconds(1.9f);
    EXPECT_FALSE(Shown("No Thanks Button")) << "not to be pressed in the first two seconds";
    app.StepSeconds(0.2f);
    ASSERT_TRUE(Shown("No Thanks Button"));
    app.StepSeconds(0.5f);  // grown in
    ASSERT_TRUE(app.ClickButton("No Thanks Button"));
    app.Step();
    ExpectBooked(Reward);
    EXPECT_TRUE(ads.showRequests.empty());
}

TEST_F(UIRouletteTest, OnlyTheFirstOfTwoQuickPressesCounts) {
    WinWithTheRoulette();
    app.StepSeconds(2.6f);
    SwingTo(SectorType::X4);
    ASSERT_TRUE(app.ClickButton("Bonus Button"));
    app.ClickButton("Bonus Button");
    app.ClickButton("No Thanks Button");
    EXPECT_EQ(ads.showRequests.size(), 1u) << "one video";
    EXPECT_EQ(Stored(Prefs::Points), Balance + Reward) << "no thanks came too late to end the choice";
    Video(true);
    ExpectBooked(4 * Reward);
}

}  // namespace
