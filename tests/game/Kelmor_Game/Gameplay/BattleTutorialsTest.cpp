#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/Level4Tutorial.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/ShootTutorial.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"
#include "game/Kelmor_Game/Gameplay/TutorGhost.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "tests/game/ShippedGame.h"

namespace {

using Kelmor_Game::ShootTutorial;
using Kelmor_Game::Gameplay::Player_Bastion;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;
using Template::Scriptable::Prefs;
namespace TutorGhost = Kelmor_Game::TutorGhost;

class BattleTutorials : public ::testing::Test {
protected:
    /// Opens the level a player with `completed` levels behind them plays next.
    void OpenLevel(int completed, bool tutorEnd) {
        ASSERT_TRUE(app.Load("Startup"));
        app.StepSeconds(3.0f);
        auto& store = *GameManager::GameData()->main.saves;
        store.SetPref(Prefs::CompletedLevels, completed);
        store.SetPref(Prefs::Level, completed);
        store.SetPref(Prefs::TutorEnd, tutorEnd);
        GameManager::LoadLevel(*GameManager::GameData(), false);
        app.Step();
        level = GameManager::CurrentLevel();
        ASSERT_NE(level, nullptr);
        player = dynamic_cast<Player_Bastion*>(level->Player());
        ASSERT_NE(player, nullptr);
    }
    /// Runs until the player may aim, as the bot waits for its turn.
    void WaitForTheAim() {
        for (int frame = 0; frame < 600 && !(Aimable()); ++frame) app.Step();
        ASSERT_TRUE(Aimable());
        app.StepSeconds(0.5f);
    }
    bool Aimable() const {
        return level->gameStage == LevelManager::GameStage::Game &&
               level->turn == LevelManager::Turn::Player && !player->Locker() && !player->GetWait();
    }
    /// Presses on the field and holds a drag whose force is `force`.
    void HoldAim(engine::Vector2 force) {
        app.Press({700.0f, 1300.0f});
        app.Drag(TutorGhost::DragFor(*player, force), 10);
        app.StepSeconds(1.0f);
    }
    int EnemyHealth() const {
        int sum = 0;
        for (const auto& man : level->Enemy()->GetMans()->Arrowmans)
            if (man && !man->IsDeath()) sum += man->GetData()->Health();
        return sum;
    }
    void KillEnemy(size_t i) { level->Enemy()->GetMans()->Arrowmans.at(i)->Death({0.0f, 0.0f}); }
    static engine::Color DotColour(const ShootTutorial& lesson) {
        return lesson.sprites.front()->DrawColor();
    }

    engine::TestApp app{5};
    ShippedGame game{engine::ConsentDialogState::DoesNotApply};
    LevelManager* level = nullptr;
    Player_Bastion* player = nullptr;
};

TEST_F(BattleTutorials, TheFirstLevelStartsByItselfAndOnlyAnAimOnTheGhostShootsTrue) {
    OpenLevel(0, false);
    app.StepSeconds(0.2f);
    EXPECT_EQ(level->gameStage, LevelManager::GameStage::Game) << "no merge screen on the first level";
    const engine::GameObject* side = engine::GameObject::Find("Side Buttons");
    EXPECT_TRUE(!side || !side->ActiveInHierarchy()) << "nothing to open yet";
    WaitForTheAim();
    ShootTutorial& lesson = *ShootTutorial::Instance();
    ASSERT_TRUE(lesson.PrescribedNow());
    const engine::Vector2 prescribed = *lesson.PrescribedNow();
    ASSERT_FALSE(lesson.sprites.empty()) << "the ghost is laid out at the fight";

    struct Case {
        const char* name;
        engine::Vector2 force;
        bool on;
    };
    for (const Case& c :
         {Case{"off the ghost", {12.0f, 5.0f}, false}, Case{"on the ghost", prescribed, true}}) {
        SCOPED_TRACE(c.name);
        HoldAim(c.force);
        EXPECT_TRUE(lesson.line->Shown()) << "the ghost shows while the finger aims";
        EXPECT_EQ(TutorGhost::OnIt(player->currentForce, prescribed), c.on);
        const engine::Color dot = DotColour(lesson);
        EXPECT_NEAR(dot.y, (c.on ? TutorGhost::OnForce : TutorGhost::OffForce).y, 0.05f);
        const auto [offset, override] = player->GetMans()->GetOverrideOffcet();
        if (c.on) {
            EXPECT_EQ(offset, lesson.startRndOffcet) << "on the ghost the crew shoots as it always does";
            EXPECT_EQ(override, lesson.startOverride);
            EXPECT_GT(offset, 0.0f);
        } else {
            EXPECT_EQ(offset, 0.0f) << "off the ghost every shot goes wild";
            EXPECT_EQ(override, 0.0f);
        }
        if (!c.on) app.Drag({700.0f, 1300.0f}, 5);  // back to the press point: no shot
    }
    const int before = EnemyHealth();
    app.Release();
    app.StepSeconds(6.0f);
    EXPECT_LT(EnemyHealth(), before) << "the ghost's force reaches the enemy";
}

TEST_F(BattleTutorials, APressOnTheControlsEndsTheHintsWaitButOnlyAPressOnTheFieldHidesIt) {
    OpenLevel(0, false);
    WaitForTheAim();
    ShootTutorial& lesson = *ShootTutorial::Instance();
    app.Step();
    ASSERT_TRUE(lesson.tutor->ActiveSelf()) << "the hand shows at the first turn";
    ASSERT_TRUE(app.ClickButton("Options Button"));
    EXPECT_EQ(lesson.time, 0.0f);
    EXPECT_TRUE(lesson.tutor->ActiveSelf());
    app.Press({700.0f, 1300.0f});
    EXPECT_FALSE(lesson.tutor->ActiveSelf());
    app.Release();
}

TEST_F(BattleTutorials, TheThirdLevelsGhostReachesTheNearestEnemyAndMovesOnWhenItFalls) {
    OpenLevel(2, false);
    app.Step(2);
    ShootTutorial& lesson = *ShootTutorial::Instance();
    ASSERT_TRUE(lesson.button);
    // The fight button, as the player presses it after the merge lesson.
    lesson.button->onClick.Invoke();
    WaitForTheAim();
    const auto& enemies = level->Enemy()->GetMans()->Arrowmans;
    ASSERT_GE(enemies.size(), 2u);
    for (size_t i = 2; i < enemies.size(); ++i) KillEnemy(i);
    app.Step(3);
    EXPECT_TRUE(lesson.add) << "two enemies left: the ghost is on the survivors";
    EXPECT_EQ(lesson.line->LaunchForce(), lesson.force1);
    const float playerX = player->GetTrajectoryOffcet().x;
    Kelmor_Game::Gameplay::Arrowman* nearest = TutorGhost::NearestTo(enemies, playerX);
    ASSERT_NE(nearest, nullptr);
    nearest->Death({0.0f, 0.0f});
    app.Step(3);
    Kelmor_Game::Gameplay::Arrowman* last = TutorGhost::NearestTo(enemies, playerX);
    ASSERT_NE(last, nullptr);
    const engine::Handle<Kelmor_Game::Gameplay::Arrowman> survivor[] = {last};
    const engine::Vector2 reaching = TutorGhost::ForceTo(*player, *TutorGhost::ChestOf(survivor));
    EXPECT_NEAR(lesson.force1.x, reaching.x, 1e-3f) << "the ghost reaches the last enemy";
    EXPECT_NEAR(lesson.force1.y, reaching.y, 1e-3f);
    EXPECT_EQ(lesson.line->LaunchForce(), lesson.force1);
}

TEST_F(BattleTutorials, TheFifthLevelGuidesThroughItsGroupsOneForceEach) {
    OpenLevel(4, true);
    // The camera glides into the merge view.
    app.StepSeconds(1.5f);
    ASSERT_TRUE(app.ClickButton("Start Button"));
    WaitForTheAim();
    Level4Tutorial& lesson = *Level4Tutorial::Instance();
    ASSERT_FALSE(lesson.data1.empty());
    ASSERT_FALSE(lesson.data2.empty()) << "the crew is taught in more than one group";
    ASSERT_TRUE(lesson.PrescribedNow());
    EXPECT_EQ(*lesson.PrescribedNow(), lesson.data1Force);
    for (const auto& man : lesson.data1) man->Death({0.0f, 0.0f});
    app.Step(3);
    ASSERT_TRUE(lesson.PrescribedNow());
    EXPECT_EQ(*lesson.PrescribedNow(), lesson.data2Force);
}

}  // namespace
