/*
 * Checks which points a trail lays and when it drops them. Each test moves the object and then
 * steps the app, so point counts and ages can be worked out from frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestApp.h"

namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    // Moves the object 1 unit along +X per frame for `frames` frames.
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the step, so the frame sees the new position and can lay its
            // point there.
            trail.GetTransform().Translate({1.0f, 0.0f, 0.0f});
            app.Step();
        }
    }

    engine::TestApp app;  // 0.02 s per frame
    engine::TrailRenderer& trail = engine::GameObject::Create("arrow").AddComponent<engine::TrailRenderer>();
};

}  // namespace

TEST_F(TrailRendererTest, PointsAreLaidWhileMovingAndFadeAfterTheirTime) {
    trail.time = 0.09f;  // a little over four frames
    Fly(3);
    ASSERT_EQ(trail.PositionCount(), 3);
    EXPECT_EQ(trail.GetPosition(2), engine::Vector3(3.0f, 0.0f, 0.0f)) << "newest last";
    // The first point was laid two frames before the newest: 2 * 0.02 = 0.04 s.
    EXPECT_NEAR(trail.Age(0), 0.04f, 1e-4f);

    app.Step(2);
    EXPECT_EQ(trail.PositionCount(), 3) << "standing still lays no new points";
    Fly(10);
    // The points left have ages 0, 0.02, 0.04, 0.06 and 0.08 s; the next would be 0.10 s, over the
    // limit of 0.09.
    EXPECT_EQ(trail.PositionCount(), 5) << "only points younger than the trail time stay";
}

TEST_F(TrailRendererTest, EmittingOffOnlyFadesAndClearEmpties) {
    trail.time = 1.0f;
    Fly(4);
    trail.emitting = false;
    // Four more frames take only 0.08 s of the 1 s trail time, so the old points must all remain.
    Fly(4);
    EXPECT_EQ(trail.PositionCount(), 4);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(TrailRendererTest, ShortStepsBelowTheMinimumDistanceAreMerged) {
    trail.time = 1.0f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        trail.GetTransform().Translate({0.2f, 0.0f, 0.0f});
        app.Step();
    }
    // Points fall at x = 0.2, 0.8, 1.4 and 2.0. Two steps make 0.4, still under the minimum of
    // 0.5, so it takes three.
    EXPECT_EQ(trail.PositionCount(), 4) << "2 units of travel, a point every 0.6 units from the first";
}
