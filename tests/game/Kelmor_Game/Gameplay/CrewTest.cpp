/*
 * Checks how a crew spreads the arrows of a volley over the enemies in depth. Setup builds the
 * crews and records the targetZ of every arrow thrown, and Fire starts a turn and waits for the
 * shots to leave. The tests then compare the recorded depths with those of the enemies. The random
 * generator is seeded before each volley, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::BastionMans;
using Kelmor_Game::Gameplay::Arrow;

struct Volley : BattleFixture {
    /// One player archer with `shots` arrows a shot against enemies at the depths `depths`;
    /// aimed drags only (no scatter) and no wild shots.
    void Setup(int shots, const std::vector<float>& depths, float concentrate) {
        AddArcher(*player, {-15.0f, 0.0f, 0.0f}).arrowsCount = shots;
        for (float z : depths) AddArcher(*enemy, {15.0f, 0.0f, z});
        StartBattle();
        // With no minimum for power or angle, no drag counts as too weak or too flat, so these
        // settings add no scatter.
        player->minimalAimForce = 0.0f;
        player->minimumAngle = -1000.0f;
        player->mans->overrideRandomArrow = 1.0f;
        player->mans->arrowRandomOffcet = concentrate;
        // The listener captures nothing and writes through this static pointer, which each Setup
        // points at the current fixture's vector.
        static std::vector<float>* out = nullptr;
        out = &targets;
        player->mans->OnThrowBullet +=
            [](BastionMans::ThrownBullet shot) { out->push_back(shot.arrow->targetZ); };
    }
    void Fire() {
        player->Init();
        player->mans->AllThrowArrowsStart({20.0f, 40.0f}, *enemy->mans);
        // The arrows of one archer leave over time, so a second is allowed for the last of them.
        app.StepSeconds(1.0f);
    }
    std::vector<float> targets;
};

TEST_F(Volley, AnArcherAimsEachShotAtAnotherEnemyWhileFewAreLeft) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        targets.clear();
        // Built once for the three seeds. A second Setup would add more archers and a second
        // listener, which would record each arrow twice.
        if (seed == 1u) Setup(3, {-2.0f, 0.0f, 2.0f}, -1.0f);
        Fire();
        ASSERT_EQ(targets.size(), 3u);
        // The order of the targets may change with the seed, but the set of them may not.
        std::sort(targets.begin(), targets.end());
        EXPECT_EQ(targets, (std::vector<float>{-2.0f, 0.0f, 2.0f}))
            << "every enemy once, even when fire could concentrate";
    }
}

TEST_F(Volley, AgainstAFullCrewLaterShotsConcentrateOnEnemiesAlreadyAimedAt) {
    Setup(6, {-3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f}, -1.0f);  // 6 left after two shots
    engine::Random::InitState(7);
    Fire();
    ASSERT_EQ(targets.size(), 6u);
    // The vector is in throwing order and must stay unsorted here: the first two shots pick
    // different enemies, and the other four have to fall on those two.
    const std::set<float> first(targets.begin(), targets.begin() + 2);
    EXPECT_EQ(first.size(), 2u);
    for (size_t i = 2; i < targets.size(); ++i) EXPECT_TRUE(first.count(targets[i])) << "shot " << i;
}

TEST_F(Volley, AWeakDragScattersTheDepthOfEveryShot) {
    Setup(4, {0.0f}, 0.75f);
    // The power of 0 is below this limit, so the shots scatter. The lone enemy stands at depth 0,
    // so a depth other than 0 can only come from that scatter.
    player->minimalAimForce = 0.96f;
    player->mans->maxSide = 5.0f;
    engine::Random::InitState(11);
    Fire();  // the pointer never moved: power 0
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [](float z) { return z != 0.0f; }));
    // maxSide bounds the scatter to both sides, so depths run from -5 to 5.
    for (float z : targets) EXPECT_LE(std::abs(z), 5.0f);
}

}  // namespace
}  // namespace battletest
