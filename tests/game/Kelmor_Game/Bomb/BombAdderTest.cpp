#include <gtest/gtest.h>

#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Gameplay/BulletSelector.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::BulletSelector;
using Kelmor_Game::SelectedBullet;
using Kelmor_Game::Bomb::BombAdder;

struct Bombs : BattleFixture {
    Bombs() {
        adder = &manager->GetGameObject().AddComponent<BombAdder>();
        adder->stepsCount = 3;
        adder->Init();
        AddArcher(*player, {-15.0f, 0.0f, 0.0f});
        AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
        StartBattle();
    }
    /// The enemy's turn and back to the player's.
    void Round() {
        level->NextTurn();
        level->NextTurn();
    }
    BombAdder* adder = nullptr;
};

TEST_F(Bombs, ABombIsReadyAtTheThirdPlayerTurnAndRechargingKeepsOnlyOne) {
    EXPECT_EQ(BombAdder::BombsCount(), 0) << "the opening turn charges nothing";
    const float charge[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    const int ready[] = {0, 0, 1};
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        Round();
        EXPECT_NEAR(adder->GetTime(), charge[turn], 1e-5f);
        EXPECT_EQ(BombAdder::BombsCount(), ready[turn]);
    }
    Round();
    adder->AddShot();
    EXPECT_EQ(BombAdder::BombsCount(), 1) << "never a second bomb from charging";
}

TEST_F(Bombs, TurnsOutsideTheBattleDoNotCharge) {
    Template::Managers::GameManager::GameStage() = Template::Managers::GameStage::EndWait;
    Round();
    EXPECT_EQ(adder->GetTime(), 0.0f);
}

TEST_F(Bombs, ThrowingTheLastBombUsesItAndSelectsTheArrowAgain) {
    bullets->bullets.push_back(bullets->bullets.front());
    auto& selector = *player->GetComponent<BulletSelector>();
    adder->AddBullet();
    selector.SetBullet(SelectedBullet::BombID);
    player->minimalAimForce = 0.0f;
    player->Init();
    app.Press({600.0f, 600.0f});
    app.Drag({300.0f, 700.0f}, 5);
    app.Release();
    EXPECT_EQ(BombAdder::BombsCount(), 0);
    EXPECT_EQ(adder->GetTime(), 0.0f);
    EXPECT_EQ(selector.GetBullet(), 0);
}

}  // namespace
}  // namespace battletest
