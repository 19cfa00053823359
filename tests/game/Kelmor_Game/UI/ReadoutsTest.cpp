#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/UI/UIPowerCounter.h"
#include "game/Kelmor_Game/UI/UIStats.h"
#include "game/Template/Managers/CameraFollow.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Scriptable/GameDataObject.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::Gameplay::Arrowman;
using Kelmor_Game::UI::UIPowerCounter;
using Kelmor_Game::UI::UIStats;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;
using Template::Scriptable::Prefs;

/// The level's read-outs, on its merge screen and in its battle.
class Readouts : public MergeLevel {
protected:
    void OpenWith(const std::vector<Standing>& army) {
        Open(ArmyText(army));
        counter = engine::FindObjectOfType<UIPowerCounter>();
        stats = engine::FindObjectOfType<UIStats>();
        ASSERT_NE(counter, nullptr) << "the level canvas shows the crews' power";
        ASSERT_NE(stats, nullptr) << "the level canvas shows the aim";
        level = GameManager::CurrentLevel();
        ASSERT_NE(level, nullptr);
    }
    int Shown(bool enemy) const {
        return std::stoi(std::string((enemy ? counter->enemyT : counter->playerT)->Text()));
    }
    /// The power of the archers standing on a bastion, each with `bonus` more.
    static int Standing(const Kelmor_Game::Gameplay::Bastion& bastion, int bonus = 0) {
        std::vector<Arrowman*> archers;
        bastion.persons->GetGameObject().GetComponentsInChildren(archers);
        int sum = 0;
        for (const Arrowman* man : archers) sum += man->GetData()->power + bonus;
        return sum;
    }
    static int Living(const Kelmor_Game::Gameplay::Bastion& bastion) {
        int sum = 0;
        for (const auto& man : bastion.GetMans()->Arrowmans)
            if (man && !man->IsDeath()) sum += man->GetData()->power;
        return sum;
    }
    void StartBattle() {
        ASSERT_TRUE(app.ClickButton("Start Button"));
        const bool aimable = [&] {
            for (int frame = 0; frame < 600; ++frame) {
                const auto* follow = Template::CameraFollow::Instance();
                if (level->turn == LevelManager::Turn::Player && follow &&
                    follow->GetMode() == Template::CameraFollow::CameraMode::Player &&
                    !level->Player()->Locker())
                    return true;
                app.Step();
            }
            return false;
        }();
        ASSERT_TRUE(aimable) << "the battle hands the player the first turn";
        app.StepSeconds(1.0f);
    }
    bool StatsShown() const { return stats->statsCanvas->ActiveSelf(); }

    UIPowerCounter* counter = nullptr;
    UIStats* stats = nullptr;
    LevelManager* level = nullptr;
};

TEST_F(Readouts, OnTheBoardThePowerFollowsAMergeWithinARefreshAndTheEnemyGetsTheAfterGameBonus) {
    OpenWith({{{0, 0}, 1}, {{1, 0}, 1}});
    app.StepSeconds(UIPowerCounter::RefreshSeconds + 0.05f);
    const int before = Standing(*level->Player());
    EXPECT_EQ(Shown(false), before);
    EXPECT_EQ(Shown(true), Standing(*level->Enemy()));

    Move({0, 0}, {1, 0});
    app.StepSeconds(UIPowerCounter::RefreshSeconds + 0.05f);
    EXPECT_NE(Standing(*level->Player()), before) << "the merge made a stronger archer";
    EXPECT_EQ(Shown(false), Standing(*level->Player()));

    Store().SetPref(Prefs::GameCompleted, true);
    app.StepSeconds(UIPowerCounter::RefreshSeconds + 0.05f);
    const int bonus = GameManager::GameData()->afterGameOptions.powerBonus;
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(Shown(true), Standing(*level->Enemy(), bonus));
    EXPECT_EQ(Shown(false), Standing(*level->Player())) << "the bonus is the enemy's alone";
}

TEST_F(Readouts, InBattleThePowerCountsDownToTheLivingWithoutTheBonus) {
    Store().SetPref(Prefs::GameCompleted, true);
    OpenWith({{{0, 0}, 2}, {{1, 0}, 2}});
    StartBattle();
    const int full = Living(*level->Enemy());
    EXPECT_EQ(Shown(true), full) << "the battle's numbers carry no bonus";
    Arrowman& foe = *level->Enemy()->GetMans()->Arrowmans.front();
    foe.Death({0.0f, 0.0f});
    app.StepSeconds(4.0f * UIPowerCounter::RefreshSeconds);
    EXPECT_LT(Living(*level->Enemy()), full);
    EXPECT_EQ(Shown(true), Living(*level->Enemy())) << "the dead no longer count";
    EXPECT_EQ(Shown(false), Living(*level->Player()));
}

TEST_F(Readouts, TheAimReadOutShowsOnlyWhileTheFingerAimsInThePlayersTurn) {
    OpenWith({{{0, 0}, 1}});
    EXPECT_FALSE(StatsShown()) << "nothing to read on the board";
    StartBattle();
    EXPECT_FALSE(StatsShown());
    app.Press({700.0f, 1300.0f});
    app.Drag({500.0f, 1000.0f});
    ASSERT_TRUE(StatsShown());
    const std::string angle(stats->angle->Text());
    const std::string force(stats->force->Text());
    EXPECT_EQ(angle.substr(angle.size() - 2), "°");
    EXPECT_GT(std::stoi(angle), 0);
    EXPECT_LT(std::stoi(angle), 90);
    EXPECT_EQ(force.back(), '%');
    EXPECT_GT(std::stoi(force), 0);
    EXPECT_LE(std::stoi(force), 100);

    level->turn = LevelManager::Turn::Enemy;
    app.Step();
    EXPECT_FALSE(StatsShown()) << "never in the enemy's turn";
    level->turn = LevelManager::Turn::Player;
    app.Step();
    app.Release();
    app.Step();
    EXPECT_FALSE(StatsShown()) << "gone as the finger lifts";
}

}  // namespace
}  // namespace mergetest
