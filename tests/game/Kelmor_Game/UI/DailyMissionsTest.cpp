#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "game/Kelmor_Game/UI/DailyMissionsClock.h"
#include "game/Kelmor_Game/UI/UIChest.h"
#include "game/Kelmor_Game/UI/UIMissionCoinExplode.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Kelmor_Game/UI/UITimer.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Scenes/MissionSettings.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"
#include "tests/game/Kelmor_Game/UI/MissionsLevel.h"

namespace missiontest {
namespace {

using Kelmor_Game::UI::UIChest;
using Template::Scriptable::Prefs;

bool Shown(const char* name) {
    const engine::GameObject* found = engine::GameObject::Find(name);
    return found && found->ActiveInHierarchy();
}

TEST_F(MissionsLevel, MissionsBeginWithTheThirdCompletedLevelAndFollowTheirButton) {
    struct Case {
        int completed;
        bool missions;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message() << c.completed << " completed levels");
        Store().SetPref(Prefs::QuestsSave, std::string());
        OpenLevel(c.completed);
        EXPECT_EQ(Missions().quests.has_value(), c.missions);
        EXPECT_EQ(Shown("Missions Button"), c.missions);
        if (!c.missions) {
            EXPECT_FLOAT_EQ(UIChest::Instance()->bar->fillAmount, 1.0f) << "no set: the bar is full";
        }
        EXPECT_FALSE(Shown("Skins Button")) << "the other side buttons come later";
    }
    TapMissionsButton();
    EXPECT_TRUE(Window().isShowed);
    EXPECT_EQ(Panel().items.size(), 3u);
}

TEST_F(MissionsLevel, ACounterPastItsTargetShowsItAllWithTheBarFull) {
    SaveSet({Mission(QuestType::EnemyKilled, 5, 50), Mission(QuestType::MergeCount, 4, 50),
             Mission(QuestType::HeadShotsCount, 3, 50)});
    OpenLevel();
    SetCounter(QuestType::EnemyKilled, 107);
    TapMissionsButton();
    app.StepSeconds(1.5f);
    EXPECT_EQ(Row(0).valueText->Text(), "7/5");
    EXPECT_FLOAT_EQ(Row(0).bar->fillAmount, 1.0f);
    EXPECT_EQ(Row(1).valueText->Text(), "0/4");
}

TEST_F(MissionsLevel, OpeningAfterProgressFillsTheBarAndCountsUpFromTheValueLastShown) {
    SaveSet({Mission(QuestType::EnemyKilled, 10, 50, 2), Mission(QuestType::MergeCount, 4, 50),
             Mission(QuestType::HeadShotsCount, 3, 50)});
    OpenLevel();
    SetCounter(QuestType::EnemyKilled, 106);
    TapMissionsButton();
    EXPECT_EQ(Row(0).valueText->Text(), "2/10");
    EXPECT_NEAR(Row(0).bar->fillAmount, 0.2f, 1e-4f);
    // Half a second's pause, then one number every 0.4 s / 10.
    app.StepSeconds(0.57f);
    const std::string midway = Row(0).valueText->Text();
    EXPECT_NE(midway, "2/10");
    EXPECT_NE(midway, "6/10");
    EXPECT_GT(Row(0).bar->fillAmount, 0.2f);
    app.StepSeconds(0.9f);
    EXPECT_EQ(Row(0).valueText->Text(), "6/10");
    EXPECT_NEAR(Row(0).bar->fillAmount, 0.6f, 1e-4f);
    EXPECT_EQ(SavedSet().quests[0].lastValue, 106) << "the value shown is remembered";
    EXPECT_FALSE(SavedSet().quests[0].completed);
}

/// The store as a restarted game reads it from its file.
Template::Scriptable::SavesDataObjectJson Restarted() {
    Template::Scriptable::SavesDataObjectJson store;
    store.Init();
    return store;
}

std::vector<Quest> ThreeMissions(int firstReward = 70) {
    return {Mission(QuestType::EnemyKilled, 5, firstReward), Mission(QuestType::MergeCount, 4, 50),
            Mission(QuestType::HeadShotsCount, 3, 40)};
}

TEST_F(MissionsLevel, AMissionFinishedWhileThePanelWasClosedIsPaidAtItsNextOpeningOnly) {
    SaveSet(ThreeMissions());
    Store().SetPref(Prefs::Points, 1000);
    OpenLevel();
    SetCounter(QuestType::EnemyKilled, 105);
    app.StepSeconds(1.0f);
    EXPECT_EQ(Stored(Prefs::Points), 1000) << "nothing is paid while the panel is closed";
    EXPECT_TRUE(Shown("Missions Dot"));

    TapMissionsButton();
    EXPECT_EQ(Stored(Prefs::Points), 1070);
    auto restarted = Restarted();
    EXPECT_EQ(restarted.GetPref(Prefs::Points).AsInt(), 1070) << "the payment is on disk at once";
    EXPECT_TRUE(DailyMissions::FromJson(restarted.GetPref(Prefs::QuestsSave).AsString())->quests[0].rewarded);
    app.StepSeconds(3.0f);
    EXPECT_FALSE(Row(0).GetGameObject().ActiveSelf()) << "the paid row has flown into the chest";
    EXPECT_FALSE(Shown("Missions Dot"));

    Window().HideWindow(true);
    app.StepSeconds(1.0f);
    TapMissionsButton();
    app.StepSeconds(3.0f);
    Open();
    TapMissionsButton();
    app.StepSeconds(3.0f);
    EXPECT_EQ(Stored(Prefs::Points), 1070) << "neither a second opening nor a restart pays again";
}

TEST_F(MissionsLevel, TheChestPaysOncePerSetAndTheCountdownComesWhenAllThreeArePaid) {
    std::vector<Quest> quests = ThreeMissions();
    quests[1].completed = quests[1].rewarded = true;
    quests[2].completed = quests[2].rewarded = true;
    SaveSet(quests, 300);
    Store().SetPref(Prefs::Points, 1000);
    OpenLevel();
    EXPECT_NEAR(UIChest::Instance()->bar->fillAmount, 1.0f / 3.0f, 1e-4f) << "one of three still to earn";
    SetCounter(QuestType::EnemyKilled, 105);
    TapMissionsButton();
    app.StepSeconds(1.0f);
    EXPECT_EQ(Stored(Prefs::Points), 1070);
    EXPECT_FALSE(Shown("Timer")) << "no countdown while a mission is unpaid";
    app.StepSeconds(2.0f);
    EXPECT_EQ(Stored(Prefs::Points), 1370);
    EXPECT_TRUE(SavedSet().moneyGetted);
    EXPECT_TRUE(Shown("Timer"));
    EXPECT_TRUE(Shown("Open Mark"));

    Open();
    EXPECT_FLOAT_EQ(UIChest::Instance()->bar->fillAmount, 0.0f);
    TapMissionsButton();
    app.StepSeconds(3.0f);
    EXPECT_EQ(Stored(Prefs::Points), 1370) << "the chest pays once";
    EXPECT_TRUE(Shown("Timer"));
    EXPECT_TRUE(Shown("Open Mark"));
}

TEST_F(MissionsLevel, ANewDayHandsOutTheNextPresetAndTheLastIsFollowedByTheFirst) {
    const int presets = static_cast<int>(Scenes::MissionSettings::Shipped().presets.size());
    struct Case {
        int last;
        int day;
        int handed;
    };
    for (const Case c : {Case{0, Today, 0}, Case{0, Today + 1, 1}, Case{presets - 1, Today + 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "preset " << c.last << " on day " << c.day);
        SetClock(Today);
        SaveSet(ThreeMissions(), 300, c.last);
        SetClock(c.day);
        SetCounter(QuestType::EnemyKilled, 120);
        OpenLevel();
        const DailyMissions::QuestsHolder saved = SavedSet();
        EXPECT_EQ(saved.last, c.handed);
        EXPECT_EQ(Stored(Prefs::LastDay), StoredDate(c.day));
        if (c.day == Today) continue;
        const DailyMissions::QuestsHolder& preset = Scenes::MissionSettings::Shipped().presets[c.handed];
        ASSERT_EQ(saved.quests.size(), preset.quests.size());
        EXPECT_EQ(saved.reward, preset.reward);
        for (const Quest& quest : saved.quests) {
            EXPECT_EQ(quest.startValue, Stored(quest.prefs)) << "a new set counts from now";
            EXPECT_EQ(quest.lastValue, quest.startValue);
            EXPECT_FALSE(quest.completed || quest.rewarded);
        }
    }
}

TEST_F(MissionsLevel, TheSameDayOfAnotherMonthIsANewDay) {
    SaveSet(ThreeMissions(), 300, 0);
    std::tm monthLater{};
    monthLater.tm_year = 127;
    monthLater.tm_mon = 1;
    monthLater.tm_mday = Today;
    monthLater.tm_hour = 12;
    monthLater.tm_isdst = -1;
    Kelmor_Game::UI::DailyMissionsClock::SetOverride(monthLater);
    OpenLevel();
    EXPECT_EQ(SavedSet().last, 1) << "a set a month old is not today's";
    EXPECT_EQ(Stored(Prefs::LastDay), StoredDate(Today, 2));
}

TEST_F(MissionsLevel, TheSavedSetKeepsItsFixedForm) {
    DailyMissions::QuestsHolder set;
    set.quests = {Mission(QuestType::HeadShotsCount, 5, 80, 2)};
    set.quests[0].completed = true;
    set.reward = 250;
    set.last = 3;
    const std::string text = DailyMissions::ToJson(set);
    EXPECT_EQ(text,
              R"({"quests":[{"questDisplayName":"quest_kill","type":1,"prefs":18,"startValue":100,"value":5,)"
              R"("reward":80,"completed":true,"rewarded":false,"lastValue":102}],"reward":250,)"
              R"("moneyGetted":false,"last":3})");
    const std::optional<DailyMissions::QuestsHolder> read = DailyMissions::FromJson(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(DailyMissions::ToJson(*read), text);
    for (const char* bad : {"", "NULL", R"({"quests":[{"type":9}]})", R"({"quests":[],"reward":"many"})"})
        EXPECT_FALSE(DailyMissions::FromJson(bad)) << bad;
}

TEST_F(MissionsLevel, AnUnreadableSaveGivesANewSetAndKeepsTheCoins) {
    Store().SetPref(Prefs::QuestsSave, std::string("{\"quests\":"));
    Store().SetPref(Prefs::LastDay, StoredDate(Today));
    Store().SetPref(Prefs::Points, 500);
    OpenLevel();
    EXPECT_EQ(SavedSet().quests.size(), 3u);
    EXPECT_EQ(Stored(Prefs::Points), 500);
}

void WatchVideo(engine::ScriptedAdsService& ads, bool rewarded) {
    ads.Display();
    if (rewarded) ads.EarnReward();
    ads.Hide();
}

void Fingers(std::initializer_list<int> down, engine::InputEvent::Kind kind) {
    for (const int finger : down)
        engine::InputSystem::Get().Queue({kind, finger, {200.0f + 100.0f * finger, 300.0f}});
}

TEST_F(MissionsLevel, AVideoSkipsAMissionForOneFingerOnlyAndPaysIt) {
    SaveSet(ThreeMissions());
    Store().SetPref(Prefs::Points, 1000);
    OpenLevel();
    ads.FinishLoad(true);
    TapMissionsButton();
    app.StepSeconds(0.6f);
    ASSERT_TRUE(Row(1)._skipButton->Interactable());
    Fingers({0, 1}, engine::InputEvent::Kind::FingerDown);
    app.Step();
    Row(1).Skip();
    EXPECT_TRUE(ads.showRequests.empty()) << "a second finger on the screen";
    Fingers({0, 1}, engine::InputEvent::Kind::FingerUp);
    app.Step(2);

    Row(1).Skip();
    ASSERT_EQ(ads.showRequests, std::vector<std::string>{"SKIP_QUEST"});
    EXPECT_FALSE(Row(1)._skipButton->Interactable());
    WatchVideo(ads, true);
    app.Step(2);
    EXPECT_EQ(Stored(Prefs::Points), 1050);
    EXPECT_TRUE(SavedSet().quests[1].completed);
    EXPECT_TRUE(SavedSet().quests[1].rewarded);
    EXPECT_FALSE(SavedSet().quests[0].completed);
}

TEST_F(MissionsLevel, AVideoHandsOutTheNextSetOnceTheSetIsPaid) {
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "watched" : "closed early");
        std::vector<Quest> quests = ThreeMissions();
        for (Quest& quest : quests) quest.completed = quest.rewarded = true;
        SaveSet(quests, 300, 2, true);
        Store().SetPref(Prefs::Points, 1000);
        OpenLevel();
        ads.FinishLoad(true);
        TapMissionsButton();
        app.StepSeconds(0.6f);
        ASSERT_TRUE(Shown("Timer"));
        ASSERT_TRUE(app.ClickButton("New Missions Button"));
        EXPECT_EQ(ads.showRequests.back(), "SKIP_QUESTS_TIMER");
        WatchVideo(ads, rewarded);
        app.Step(2);
        EXPECT_EQ(SavedSet().last, rewarded ? 3 : 2);
        EXPECT_EQ(SavedSet().moneyGetted, !rewarded);
        EXPECT_EQ(Shown("Timer"), !rewarded);
        EXPECT_EQ(Shown("Open Mark"), !rewarded);
        EXPECT_EQ(Row(0).GetGameObject().ActiveSelf(), rewarded) << "the new set's rows";
        EXPECT_EQ(Stored(Prefs::Points), 1000);
    }
}

TEST_F(MissionsLevel, TheDotShowsExactlyWhileAFinishedMissionWaitsToBePaid) {
    SaveSet(ThreeMissions());
    OpenLevel();
    app.StepSeconds(0.6f);
    EXPECT_FALSE(Shown("Missions Dot"));
    SetCounter(QuestType::MergeCount, 104);
    app.StepSeconds(0.6f);
    EXPECT_TRUE(Shown("Missions Dot"));
    TapMissionsButton();
    app.StepSeconds(3.0f);
    EXPECT_FALSE(Shown("Missions Dot"));
}

TEST_F(MissionsLevel, TheCountdownShowsTheTimeLeftToLocalMidnight) {
    SaveSet(ThreeMissions());
    OpenLevel();
    auto& countdown = *engine::FindObjectOfType<Kelmor_Game::UI::UITimer>(true);
    struct Case {
        int day, hour, minute, second;
        const char* shown;
    };
    for (const Case c : {Case{Today, 18, 55, 57, "05:04:03"}, Case{Today, 0, 0, 0, "24:00:00"},
                         Case{31, 23, 59, 59, "00:00:01"}}) {
        SetClock(c.day, c.hour, c.minute, c.second);
        countdown.Show();
        EXPECT_EQ(countdown.timer->Text(), c.shown);
    }
}

TEST_F(MissionsLevel, EveryShippedMissionHasATitleThatShowsItsTarget) {
    OpenLevel();
    const auto& presets = Scenes::MissionSettings::Shipped().presets;
    EXPECT_GE(presets.size(), 6u);
    for (const DailyMissions::QuestsHolder& set : presets) {
        EXPECT_EQ(set.quests.size(), 3u);
        for (const Quest& quest : set.quests) {
            const std::string* title = Localization::LocalizationManager::Word(quest.questDisplayName);
            ASSERT_NE(title, nullptr) << quest.questDisplayName;
            EXPECT_NE(title->find("{0}"), std::string::npos) << quest.questDisplayName;
        }
    }
}

}  // namespace
}  // namespace missiontest
