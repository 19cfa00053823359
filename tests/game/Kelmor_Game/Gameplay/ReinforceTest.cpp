#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Find.h"
#include "game/Kelmor_Game/Gameplay/Reinforce.h"
#include "game/Kelmor_Game/Gameplay/ReinforceData.h"
#include "game/Scenes/ReinforceTemplate.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Gameplay::Arrowman;
using Kelmor_Game::Gameplay::Reinforce;
using Kelmor_Game::Gameplay::ReinforceData;

/// Two groups of the enemy: one due at its first turn, one (a horseman and an archer) at
/// its second.
struct Reinforcements : BattleFixture {
    Reinforcements() {
        AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
        AddArcher(*player, {-15.0f, 0.0f, 0.0f});
        Scenes::ReinforceSettings first;
        first.turn = 1;
        first.archers = {{2, false, {0.0f, 0.0f, 0.0f}}};
        Scenes::ReinforceSettings second;
        second.turn = 2;
        second.archers = {{3, true, {0.0f, 0.0f, -2.0f}}, {1, false, {0.0f, 0.0f, 2.0f}}};
        Scenes::ReinforceTemplate::Build({first, second}, *enemy, *level);
        reinforce = engine::FindObjectOfType<Reinforce>();
        app.Step(2);
        StartBattle();
    }
    bool InCrew(const ReinforceData& group) const {
        const auto& crew = enemy->mans->arrowmans();
        return std::all_of(group.arrowmans.begin(), group.arrowmans.end(), [&crew](const auto& man) {
            return std::find(crew.begin(), crew.end(), man) != crew.end();
        });
    }
    /// Passes the turn to the enemy and back, as two volleys would, with the enemy locked
    /// all along when `locked`.
    void EnemyTurn(bool locked) {
        enemy->SetLocker(locked);
        level->NextTurn();
        app.Step();
        level->NextTurn();
        enemy->SetLocker(false);
    }
    Reinforce* reinforce = nullptr;
};

TEST_F(Reinforcements, AGroupArrivesOnceAtItsEnemyTurnAndOneWhoseTurnPassedWhileLockedNever) {
    ASSERT_NE(reinforce, nullptr);
    ReinforceData& first = *reinforce->reinforces[0].reinforceTemplate;
    ReinforceData& second = *reinforce->reinforces[1].reinforceTemplate;
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "groups wait hidden";
    EXPECT_EQ(enemy->mans->arrowmans().size(), 1u) << "a hidden group is no part of the crew";

    EnemyTurn(true);
    EXPECT_FALSE(reinforce->reinforces[0].isEnded);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());

    EnemyTurn(false);
    EXPECT_TRUE(reinforce->reinforces[1].isEnded);
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_TRUE(InCrew(second));
    for (const auto& man : second.arrowmans) EXPECT_TRUE(man->Inited());
    const size_t crew = enemy->mans->arrowmans().size();
    EXPECT_EQ(crew, 3u);
    reinforce->CheckReinforce();
    EXPECT_EQ(enemy->mans->arrowmans().size(), crew) << "a group arrives once";

    app.StepSeconds(second.marchSeconds + 0.1f);
    EXPECT_NEAR(glm::distance(second.GetGameObject().GetTransform().LocalPosition(), second.place), 0.0f,
                1e-3f)
        << "the group marched into its place";
    EnemyTurn(false);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "a turn missed while locked never comes back";
    EXPECT_FALSE(InCrew(first));
}

}  // namespace
}  // namespace battletest
