#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryMatch.h"
#include "tests/game/Kelmor_Game/UI/BattleMarks.h"

namespace hitmarks {
namespace {

using Kelmor_Game::Trajectory;

/// The force that carries a shot from `start` through `through` in `seconds`.
engine::Vector2 ForceThrough(const engine::Vector3& start, const engine::Vector3& through, float seconds) {
    const float g = glm::length(engine::Physics::Gravity2D());
    return {(through.x - start.x) / seconds, (through.y - start.y + 0.5f * g * seconds * seconds) / seconds};
}

TEST_F(BattleMarks, TheAimGuidesDotsTurnToGoldRingsWhenItsFlightStrikes) {
    StartBattle("Level3");
    Trajectory& preview = *level->Player()->trajectory;
    auto* match = preview.GetGameObject().GetComponent<Kelmor_Game::TrajectoryMatch>();
    ASSERT_NE(match, nullptr);
    Kelmor_Game::Gameplay::Arrowman& foe = *level->Enemy()->GetMans()->Arrowmans.front();
    const engine::Vector3 start = foe.GetTransform().Position() - engine::Vector3(50.0f, 0.0f, 0.0f);
    const engine::Vector2 onTarget =
        ForceThrough(start, foe.GetTransform().Position() + engine::Vector3(0.0f, 1.0f, 0.0f), 2.0f);
    const engine::MeshRenderer& dot =
        *preview.GetDots().front()->GetGameObject().GetComponent<engine::MeshRenderer>();
    const engine::Color plain = dot.DrawColor();
    const auto sphere = dot.SharedMesh();

    struct Case {
        const char* name;
        engine::Vector2 force;
        bool shown;
        bool strikes;
    };
    const Case cases[] = {
        {"aimed at the archer", onTarget, true, true},
        {"falling short", onTarget * 0.6f, true, false},
        {"aimed, then the preview hidden", onTarget, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview.Show();
        preview.UpdateDots(start, c.force);
        if (!c.shown) preview.Hide();
        app.Step();
        EXPECT_EQ(match->Target(), c.strikes ? &foe : nullptr);
        EXPECT_EQ(dot.SharedMesh(), c.strikes ? match->matchShape : sphere)
            << "the shape, not only the colour, tells a match";
        EXPECT_EQ(dot.DrawColor() == match->matchColour, c.strikes);
        if (!c.strikes) {
            EXPECT_EQ(dot.DrawColor(), plain);
        }
    }
}

}  // namespace
}  // namespace hitmarks
