#include <gtest/gtest.h>

#include <cmath>

#include "game/Kelmor_Game/Gameplay/ShotSolver.h"
#include "engine/testing/TestApp.h"

namespace {

namespace ShotSolver = Kelmor_Game::Gameplay::ShotSolver;

// The bastion's mapping at full draw: an ellipse of forces.
engine::Vector2 FullDraw(float degrees) {
    const float a = glm::radians(degrees);
    return {20.0f * std::cos(a), 40.0f * std::sin(a)};
}

/// Gravity belongs to an engine's physics world.
class ShotSolverTest : public ::testing::Test {
protected:
    engine::TestApp app;
};

TEST_F(ShotSolverTest, TheSolvedElevationFliesThroughTheTargetOrComesClosest) {
    struct Case {
        engine::Vector3 origin;
        engine::Vector3 target;
        bool reachable;
    };
    const Case cases[] = {
        {{0.0f, 2.0f, 0.0f}, {30.0f, 1.0f, 0.0f}, true},   {{-10.0f, 5.0f, 0.0f}, {25.0f, 0.0f, 3.0f}, true},
        {{0.0f, 0.0f, 0.0f}, {10.0f, 8.0f, 0.0f}, true},   {{0.0f, 2.0f, 0.0f}, {45.0f, 0.0f, 0.0f}, true},
        {{0.0f, 0.0f, 0.0f}, {400.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x);
        const float degrees = ShotSolver::Elevation(c.origin, c.target, FullDraw, 20.0f, 80.0f);
        EXPECT_GE(degrees, 20.0f);
        EXPECT_LE(degrees, 80.0f);
        const float miss = ShotSolver::HeightAtTarget(c.origin, c.target, FullDraw(degrees));
        if (c.reachable) {
            EXPECT_NEAR(miss, 0.0f, 0.01f);
            // The flattest path that hits: nothing flatter in the range crosses the target.
            const float lowest = ShotSolver::HeightAtTarget(c.origin, c.target, FullDraw(20.0f));
            const float flatter = ShotSolver::HeightAtTarget(c.origin, c.target, FullDraw(degrees - 0.5f));
            EXPECT_EQ(lowest >= 0.0f, flatter >= 0.0f);
        } else {
            for (float other = 20.0f; other <= 80.0f; other += 5.0f)
                EXPECT_LE(std::abs(miss),
                          std::abs(ShotSolver::HeightAtTarget(c.origin, c.target, FullDraw(other))) + 1e-3f);
        }
    }
}

TEST_F(ShotSolverTest, ATargetBehindTheForceNeverCountsAsReached) {
    EXPECT_LT(ShotSolver::HeightAtTarget({0.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, {10.0f, 10.0f}), -1000.0f);
    EXPECT_LT(ShotSolver::HeightAtTarget({0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {0.0f, 10.0f}), -1000.0f);
}

}  // namespace
