#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Gameplay::Enemy_Bastion;

// The corners may come in either order, which matters since the enemy's forward forces are
// negative. With corners -10 and -8 an x of -9 is inside, and the edges count as inside.
bool Within(engine::Vector2 f, engine::Vector2 a, engine::Vector2 b) {
    return f.x >= std::min(a.x, b.x) && f.x <= std::max(a.x, b.x) && f.y >= std::min(a.y, b.y) &&
           f.y <= std::max(a.y, b.y);
}

struct EnemyDraw : BattleFixture {
    EnemyDraw() {
        AddArcher(*player, {-15.0f, 0.0f, 0.0f});
        AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
        StartBattle();
        // One box of weak forces, x from -10 to -8, and one of strong ones, x from -60 to -50.
        // They must not overlap the hit box, or a force could count as hit and miss at once.
        enemy->missings = {{-10.0f, 1.0f}, {-8.0f, 2.0f}, {-60.0f, 20.0f}, {-50.0f, 25.0f}};
    }
    bool IsHit(engine::Vector2 f) const {
        const auto& o = enemy->options;
        return Within(f, {o.minForward, o.minUp}, {o.maxForward, o.maxUp});
    }
    bool IsMiss(engine::Vector2 f) const {
        const auto& m = enemy->missings;
        return Within(f, m.MinMissingMinRange, m.MinMissingMaxRange) ||
               Within(f, m.MaxMissingMinRange, m.MaxMissingMaxRange);
    }
};

TEST_F(EnemyDraw, HitChanceAndForcedMissesDecideTheForce) {
    struct Case {
        const char* name;
        int hitChange;
        int missingCount;
        // Forced misses come first and ignore the chance. With two of them and a chance of 100,
        // turns 0 and 1 miss and turns 2 to 5 hit, which makes 4.
        int hitsExpected;  // of 6 turns
    };
    const Case cases[] = {
        {"always hits", 100, 0, 6},
        {"never hits", 0, 0, 0},
        {"two forced misses, then hits", 100, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemy->options.hitChange = c.hitChange;
        enemy->options.missingCount = c.missingCount;
        int hits = 0;
        for (int turn = 0; turn < 6; ++turn) {
            enemy->Init();
            const bool hit = IsHit(enemy->nextForce);
            // A force has to lie in exactly one kind of box, so one outside all of them fails here
            // as well.
            EXPECT_NE(hit, IsMiss(enemy->nextForce)) << "turn " << turn;
            if (turn < c.missingCount) {
                EXPECT_FALSE(hit) << "turn " << turn;
            }
            hits += hit ? 1 : 0;
        }
        EXPECT_EQ(hits, c.hitsExpected);
    }
}

TEST_F(EnemyDraw, BothMissBoxesAreUsed) {
    enemy->options.hitChange = 0;
    bool near = false;
    bool far = false;
    // Which miss box is used varies from turn to turn, so the flags gather over many turns until
    // both have been seen.
    for (int turn = 0; turn < 40; ++turn) {
        enemy->Init();
        near |=
            Within(enemy->nextForce, enemy->missings.MinMissingMinRange, enemy->missings.MinMissingMaxRange);
        far |=
            Within(enemy->nextForce, enemy->missings.MaxMissingMinRange, enemy->missings.MaxMissingMaxRange);
    }
    EXPECT_TRUE(near);
    EXPECT_TRUE(far);
}

TEST_F(EnemyDraw, ShootsOnlyAfterASecondAndOnceTheAimHasArrived) {
    struct Case {
        const char* name;
        engine::Vector2 from;
        float earliest;  // seconds
    };
    const Case cases[] = {
        {"aim already there: waits the full second", {-30.0f, 6.0f}, 1.0f},
        {"far swing: waits for the aim to arrive", {0.0f, 0.0f}, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shot of the previous case has handed the turn on, so the turn, the enabled bastion
        // and the timer are put back by hand.
        level->turn = Template::Managers::LevelManager::Turn::Enemy;
        player->SetEnabled(false);
        enemy->SetEnabled(true);
        // A chance of 100 and equal limits leave one possible force, (-30, 6). The first case
        // starts right there and the second has to swing from zero.
        enemy->options = {100, 0, -30.0f, -30.0f, 6.0f, 6.0f};
        enemy->currentForce = c.from;
        enemy->time = 0.0f;
        enemy->Init();
        int shots = 0;
        float shotAt = -1.0f;
        float elapsed = 0.0f;
        // The limit of 4 seconds turns a shot that never comes into a failed assertion, not an
        // endless loop.
        while (elapsed < 4.0f && shots == 0) {
            app.Step();
            elapsed += app.frameSeconds;
            if (enemy->IsThrowed) {
                ++shots;
                shotAt = elapsed;
            }
        }
        ASSERT_EQ(shots, 1);
        // The small allowance covers the rounding that builds up when frame times are added as
        // floats.
        EXPECT_GE(shotAt, c.earliest - 1e-4f);
        EXPECT_LT(glm::length(enemy->currentForce - enemy->nextForce), 0.1f);
        // Gives the arrow time to finish its flight before the next case sets up a new turn.
        app.StepSeconds(3.0f);
        level->turn = Template::Managers::LevelManager::Turn::Player;
    }
}

TEST_F(EnemyDraw, TheEnemysLastArcherDyingRequestsTheWin) {
    std::vector<bool> ends;
    static std::vector<bool>* heard = nullptr;
    heard = &ends;
    Kelmor_Game::Gameplay::Bastion::OnBattleEnd() += [](bool won) { heard->push_back(won); };
    enemy->mans->Arrowmans.front()->Death({1.0f, 0.0f});
    EXPECT_EQ(ends, std::vector<bool>{true});
    enemy->Init();
    EXPECT_EQ(ends, (std::vector<bool>{true, true})) << "repeated at the start of a later enemy turn";
    player->mans->Arrowmans.front()->Death({1.0f, 0.0f});
    EXPECT_EQ(ends.back(), false);
}

}  // namespace
}  // namespace battletest
