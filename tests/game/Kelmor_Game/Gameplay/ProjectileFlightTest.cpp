#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"

#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"
#include "game/Scenes/ProjectileTemplates.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Trajectory;
using Kelmor_Game::Gameplay::Arrow;
namespace ProjectileTemplates = Scenes::ProjectileTemplates;

/// Every projectile kind in the table; the crews stand far apart so that nothing but the
/// thrower's own crew is near a projectile in its first second.
struct Flights : BattleFixture {
    Flights()
        : ownArcher(AddArcher(*player, {-20.0f, 4.0f, 0.0f})),
          enemyArcher(AddArcher(*enemy, {60.0f, 4.0f, 0.0f})) {
        // The place in this list is the weapon type used by the cases: 0 for the arrow, 1 for the
        // axe and 2 for the bee arrow.
        bullets->bullets = {{{{std::string(ProjectileTemplates::ArrowName), 0.1f},
                              {std::string(ProjectileTemplates::AxeName), 0.3f},
                              {std::string(ProjectileTemplates::BeeArrowName), 0.2f}}}};
        // Stands 1.6 deeper than the thrower, so a projectile that caught on its own crew at the
        // start would end its flight and fail the test.
        AddArcher(*player, {-20.0f, 4.0f, 1.6f});
        StartBattle();
    }
    Kelmor_Game::Gameplay::ArrowmanData& ownArcher;
    Kelmor_Game::Gameplay::ArrowmanData& enemyArcher;
};

TEST_F(Flights, EveryProjectileFliesWhereThePreviewDrawsIt) {
    struct Case {
        const char* name;
        int weaponType;
        bool enemyThrows;
        engine::Vector2 force;
    };
    const Case cases[] = {
        {"arrow", 0, false, {22.0f, 14.0f}},       {"axe", 1, false, {22.0f, 14.0f}},
        {"bee arrow", 2, false, {22.0f, 14.0f}},   {"axe, steep", 1, false, {8.0f, 25.0f}},
        {"axe, flat", 1, false, {25.0f, 2.0f}},    {"enemy's arrow", 0, true, {-24.0f, 10.0f}},
        {"enemy's axe", 1, true, {-24.0f, 10.0f}}, {"enemy's bee arrow", 2, true, {-24.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kelmor_Game::Gameplay::ArrowmanData& thrower = c.enemyThrows ? enemyArcher : ownArcher;
        // Set before the throw, since this is what decides which projectile the man throws.
        thrower.standardWeapon = c.weaponType;
        const int healthBefore = thrower.Health();
        Arrow* projectile = thrower.GetMan()->ThrowArrow(c.force, nullptr, c.enemyThrows);
        ASSERT_NE(projectile, nullptr);
        // Read after the throw, because the curve starts where the projectile was released and not
        // at the archer's own position.
        const engine::Vector3 start = projectile->GetGameObject().GetTransform().Position();
        // The flight starts 0.2 faster in x than the force asks for, for both sides alike: 22
        // becomes 22.2 and -24 becomes -23.8. Without this the curves would be 0.2 apart after one
        // second.
        const engine::Vector2 launch = c.force + engine::Vector2(0.2f, 0.0f);
        // Kept as a double and subtracted before the cast to float, so a long run time does not
        // cost precision in t.
        const double launched = app.GetEngine().time.time;
        for (int frame = 0; frame < 50; ++frame) {
            app.Step();
            // Once it has touched something it no longer follows the curve, so the comparison
            // stops here with a clear message.
            ASSERT_TRUE(projectile->actived) << "it ended on something at frame " << frame;
            const float t = static_cast<float>(app.GetEngine().time.time - launched);
            const engine::Vector3 seen = projectile->GetGameObject().GetTransform().Position();
            // For the first arrow at t = 0.5 s the curve is 22.2 * 0.5 = 11.1 past the start in x.
            const engine::Vector3 drawn = Trajectory::PointAt(start, launch, t);
            ASSERT_NEAR(seen.x, drawn.x, 0.2f) << "at " << t << " s";
            ASSERT_NEAR(seen.y, drawn.y, 0.2f) << "at " << t << " s";
        }
        EXPECT_EQ(thrower.Health(), healthBefore) << "a projectile never hurts its thrower";
        // Removed so that it cannot get in the way of the next case's throw.
        engine::Destroy(projectile->GetGameObject());
    }
}

}  // namespace
}  // namespace battletest
