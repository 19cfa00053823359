#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "game/Kelmor_Game/UI/UIChest.h"
#include "game/Kelmor_Game/UI/UIMissionCoinExplode.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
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

}  // namespace
}  // namespace missiontest
