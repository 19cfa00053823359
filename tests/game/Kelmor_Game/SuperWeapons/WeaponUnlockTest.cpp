#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/SuperWeapons/UIChangeWeapon.h"
#include "game/Kelmor_Game/SuperWeapons/UIWeaponEnabler.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Managers/UIManager.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::SuperWeapons::UIWeaponEnabler;
using Template::Managers::GameManager;
using Template::Managers::UIManager;
using Template::Scriptable::Prefs;

/// A shipped level played by a player with `completed` levels behind them.
class WeaponUnlock : public MergeLevel {
protected:
    void OpenAt(int completed, const char* level = "Level3") {
        Store().SetPref(Prefs::CompletedLevels, completed);
        Store().SetPref(Prefs::TutorialLevelName, std::string());
        Store().SetPref(Prefs::HideRateUsWindow, true);
        Open("", level);
    }
    UIWeaponEnabler& Panel() { return *UIManager::Instance()->weaponOpener; }
    int OpenLevel() { return Panel().enabler.front().openLevel; }
    float Fill() { return Panel().forward->fillAmount; }
    bool PanelShown() { return Panel().holder->ActiveInHierarchy(); }
    static bool BombButtonShown() {
        const engine::GameObject* bomb = engine::GameObject::Find("Bomb Button");
        return bomb && bomb->ActiveSelf();
    }
};

TEST_F(WeaponUnlock, TheWinFillsThePictureByOneLevelAndTheUnlockLeadsToTheTutorial) {
    for (const bool reached : {false, true}) {
        SCOPED_TRACE(reached ? "the unlock level" : "the level before it");
        engine::LogCapture log;
        OpenAt(1);
        const int open = OpenLevel();
        const int completed = reached ? open : open - 1;
        OpenAt(completed);
        const auto share = [open](int levels) {
            return static_cast<float>(levels) / static_cast<float>(open);
        };
        EXPECT_FLOAT_EQ(Fill(), share(completed - 1));
        EXPECT_FALSE(PanelShown());

        UIManager::Instance()->Win();
        app.StepSeconds(2.1f);
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(log.Contains("OpenPanel is Played true"));
        app.StepSeconds(5.0f);
        EXPECT_NEAR(Fill(), share(completed), 0.01f);
        EXPECT_EQ(Store().GetPref(Prefs::TutorialLevelName).AsString(), reached ? "BombTutorial" : "");

        ASSERT_TRUE(app.ClickButton("Next Button"));
        app.Step(3);
        EXPECT_EQ(engine::SceneManager::ActiveScene().Name() == "BombTutorialLevel", reached);
        EXPECT_EQ(GameManager::isTutorial(), reached);
    }
}

TEST_F(WeaponUnlock, WithEverythingUnlockedTheWinPlaysTheOtherFlourishWithoutThePanel) {
    engine::LogCapture log;
    OpenAt(1);
    OpenAt(OpenLevel() + 2);
    EXPECT_EQ(Panel().current, -1);
    UIManager::Instance()->Win();
    app.StepSeconds(2.1f);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Panel().animation->IsPlaying("OpenPanel2"));
    EXPECT_TRUE(log.Contains("OpenPanel2 is Played true"));
}

TEST_F(WeaponUnlock, TheBombButtonShowsInBattleOnlyOnceUnlockedAndOfUse) {
    struct Case {
        const char* what;
        int pastUnlock;  // completed levels past the unlock level
        int enemyTurns;
        bool charged;
        bool shown;
    };
    const Case cases[] = {
        {"before the unlock, even charged", -3, 2, true, false},
        {"at the unlock level itself", 0, 2, true, false},
        {"first turn, not charged", 2, 0, false, false},
        {"first turn, charged", 2, 0, true, true},
        {"after an enemy turn", 2, 1, false, true},
    };
    OpenAt(1);
    const int open = OpenLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenAt(open + c.pastUnlock);
        ASSERT_TRUE(app.ClickButton("Start Button"));
        app.Step(2);
        Template::Managers::LevelManager& level = *GameManager::CurrentLevel();
        level.enemyTurns = c.enemyTurns;
        if (c.charged) Kelmor_Game::Bomb::BombAdder::Instance()->AddBullet();
        level.OnChangeTurn.Run();
        EXPECT_EQ(BombButtonShown(), c.shown);
    }
}

TEST_F(WeaponUnlock, TheWeaponsButtonOpensTheListWithTheBombAndComingSoonPlaces) {
    OpenAt(8, "Level8");
    ASSERT_TRUE(app.ClickButton("Weapons Button"));
    app.StepSeconds(0.6f);
    std::vector<Kelmor_Game::SuperWeapons::UIChangeWeapon*> buttons;
    engine::GameObject::Find("Weapons Window")->GetComponentsInChildren(buttons, false);
    ASSERT_EQ(buttons.size(), 9u) << "one page";
    for (const auto* button : buttons) {
        SCOPED_TRACE(button->ID);
        const bool weapon = button->ID == 0;
        EXPECT_EQ(button->btn->Interactable(), weapon);
        EXPECT_EQ(button->comingSoon->ActiveSelf(), !weapon);
        EXPECT_EQ(button->spriteIcon->color.w, weapon ? 1.0f : 0.0f);
    }
}

}  // namespace
}  // namespace mergetest
