#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Keys/BaloonKey.h"
#include "game/Kelmor_Game/Keys/KeyGenerator.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::BastionMans;

/// Two archers a side, and the level's key balloon floating at a depth of its own.
struct KeyTarget : BattleFixture {
    static constexpr float KeyDepth = 4.5f;

    KeyTarget() {
        for (float z : {-2.0f, 2.0f}) {
            AddArcher(*player, {-15.0f, 0.0f, z}).arrowsCount = 3;
            AddArcher(*enemy, {15.0f, 0.0f, z}).arrowsCount = 3;
        }
        engine::GameObject& key = engine::GameObject::Create("Key Balloon");
        key.GetTransform().SetPosition({0.0f, 12.0f, KeyDepth});
        key.AddComponent<Kelmor_Game::Keys::BaloonKey>();
        engine::GameObject::Create("Key Generator")
            .AddComponent<Kelmor_Game::Keys::KeyGenerator>()
            .keyObject = &key;
        StartBattle();
        player->minimalAimForce = 0.0f;
        player->minimumAngle = -1000.0f;
        for (BastionMans* crew : {player->mans.Get(), enemy->mans.Get()}) crew->overrideRandomArrow = 1.0f;
    }

    /// The depths `crew`'s volley at `target` aims its projectiles at.
    std::vector<float> Depths(BastionMans& crew, BastionMans& target) {
        static std::vector<float>* out = nullptr;
        std::vector<float> depths;
        out = &depths;
        crew.OnThrowBullet.Clear();
        crew.OnThrowBullet += [](BastionMans::ThrownBullet shot) { out->push_back(shot.arrow->targetZ); };
        crew.AllThrowArrowsStart({20.0f, 40.0f}, target);
        app.StepSeconds(1.0f);
        return depths;
    }
};

TEST_F(KeyTarget, TheKeyBalloonIsAmongThePlayersTargetsOnly) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        const std::vector<float> mine = Depths(*player->mans, *enemy->mans);
        EXPECT_NE(std::ranges::find(mine, KeyDepth), mine.end()) << "the player's volley aims at the key";
        const std::vector<float> theirs = Depths(*enemy->mans, *player->mans);
        EXPECT_EQ(std::ranges::find(theirs, KeyDepth), theirs.end()) << "the enemy's volley never does";
    }
}

}  // namespace
}  // namespace battletest
