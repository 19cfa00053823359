/*
 * Tests paths as curves measured by distance, and a follower that moves an object along one.
 * Straight paths give exact lengths, points and directions, while curved ones are checked through
 * properties such as passing their points and even spacing. The last test steps a TestApp to see
 * the follower advance and stop.
 */
#include <gtest/gtest.h>

#include "engine/anim/Path.h"
#include "engine/anim/PathFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"

using engine::Path;
using engine::Vector3;

namespace {

// The message prints the first argument alone, so pass the actual value first.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
    EXPECT_LT(glm::length(a - b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// The legs are 3 and 4 long, 7 together. Distance 5 is 2 into the second leg, giving (3, 0, 2).
// Distances below 0 or above 7 hold the nearest end, with the direction of that end's leg.
TEST(PathTest, StraightPathLengthPointsAndRotation) {
    const Path path({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}, Path::Kind::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 7.0f);
    struct Case {
        float distance;
        Vector3 point;
        Vector3 direction;
    };
    for (const Case& c : {Case{-1.0f, {0, 0, 0}, {1, 0, 0}}, Case{1.5f, {1.5f, 0, 0}, {1, 0, 0}},
                          Case{5.0f, {3, 0, 2}, {0, 0, 1}}, Case{9.0f, {3, 0, 4}, {0, 0, 1}}}) {
        ExpectNear(path.PointAtDistance(c.distance), c.point, 1e-4f,
                   "point at " + std::to_string(c.distance));
        ExpectNear(path.RotationAtDistance(c.distance) * engine::math::Forward, c.direction, 1e-3f,
                   "facing at " + std::to_string(c.distance));
    }
}

TEST(PathTest, CatmullRomPassesThroughEveryPointAndIsLongerThanItsChords) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {6, 1, 0}};
    // Leaving out the kind gives the curved path.
    const Path curve(points);
    const Path chords(points, Path::Kind::Linear);
    EXPECT_GT(curve.Length(), chords.Length());
    EXPECT_LT(curve.Length(), chords.Length() * 1.1f);
    // Each point lies on the curve: some distance brings the curve within a hair of it.
    for (const Vector3& p : points) {
        float best = 1e9f;
        // One step is about 0.0035 units, so some sample falls well within the 0.01 allowed around
        // each point.
        for (float d = 0.0f; d <= curve.Length(); d += curve.Length() / 2000.0f) {
            best = std::min(best, glm::length(curve.PointAtDistance(d) - p));
        }
        EXPECT_LT(best, 0.01f);
    }
    ExpectNear(curve.PointAtFraction(1.0f), points.back(), 1e-4f, "end");
    // Distances are even along the curve: equal steps cover equal chords (to first order).
    const float step = curve.Length() / 100.0f;
    // One step is taken in the first segment and one in the middle of the curve. Stepping by the
    // raw curve parameter would make them differ.
    const float a = glm::length(curve.PointAtDistance(10 * step) - curve.PointAtDistance(9 * step));
    const float b = glm::length(curve.PointAtDistance(50 * step) - curve.PointAtDistance(49 * step));
    EXPECT_NEAR(a, b, step * 0.02f);
}

// The closing side counts towards the length, so the square measures 8, and distance 9 wraps to 1
// where an open path would stop. A path of one point stays there, and an empty one gives the
// origin.
TEST(PathTest, ClosedPathWrapsAndDegeneratePathsAreSafe) {
    const Path loop({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, Path::Kind::Linear, true);
    EXPECT_FLOAT_EQ(loop.Length(), 8.0f);
    ExpectNear(loop.PointAtDistance(9.0f), {1, 0, 0}, 1e-4f, "wrapped");
    const Path single({{1, 2, 3}});
    EXPECT_EQ(single.Length(), 0.0f);
    ExpectNear(single.PointAtDistance(3.0f), {1, 2, 3}, 1e-6f, "one point");
    EXPECT_EQ(Path().PointAtDistance(1.0f), Vector3(0.0f));
}

TEST(PathTest, FollowerWalksThePathAtItsSpeed) {
    engine::TestApp app;
    auto& follower = engine::GameObject::Create("Walker").AddComponent<engine::PathFollower>();
    follower.path.SetPoints({{0, 0, 0}, {0, 0, 10}}, Path::Kind::Linear);
    follower.speed = 4.0f;
    app.StepSeconds(1.0f);
    // At 4 units per second a 0.02 s frame covers 0.08, so the tolerance allows about one frame of
    // difference.
    ExpectNear(follower.GetTransform().Position(), {0, 0, 4}, 0.1f, "after a second");
    // Three seconds would cover 12 units, more than the 10 available, so the follower must stop
    // exactly on the last point.
    app.StepSeconds(2.0f);
    EXPECT_TRUE(follower.Finished());
    ExpectNear(follower.GetTransform().Position(), {0, 0, 10}, 1e-4f, "held at the end");
}

}  // namespace
