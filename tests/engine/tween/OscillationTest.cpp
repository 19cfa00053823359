#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace TransformTweens = engine::TransformTweens;
using engine::Tween;
using engine::Vector3;

namespace {

enum class Motion {
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeFlat,
    ShakeScale,
    ShakeRotation
};

struct OscillationCase {
    Motion motion;
    Vector3 strength;
    float seconds;
    int vibrato;
    // Start passes this as the elasticity of a punch or the randomness of a shake.
    float elasticityOrRandomness;
    // Used by shakes only; Start does not pass it to punches.
    bool fadeOut;
};

// The placement the motion changes, as a vector.
Vector3 Read(Motion motion, const engine::Transform& t) {
    // Must agree with Start on which property a motion changes, or the test would measure one that
    // stands still.
    switch (motion) {
        case Motion::PunchScale:
        case Motion::ShakeScale:
            return t.LocalScale();
        case Motion::PunchRotation:
        case Motion::ShakeRotation:
            return t.LocalEulerAngles();
        default:
            return t.LocalPosition();
    }
}

Tween Start(const OscillationCase& c, engine::Transform& t) {
    const float x = c.elasticityOrRandomness;
    switch (c.motion) {
        case Motion::PunchPosition:
            return TransformTweens::PunchPosition(t, c.strength, c.seconds, c.vibrato, x);
        case Motion::PunchScale:
            return TransformTweens::PunchScale(t, c.strength, c.seconds, c.vibrato, x);
        case Motion::PunchRotation:
            return TransformTweens::PunchRotation(t, c.strength, c.seconds, c.vibrato, x);
        case Motion::ShakePosition:
        // Shares the call with ShakePosition; only the strength in the table, with z at 0, makes
        // it flat.
        case Motion::ShakeFlat:
            return TransformTweens::ShakePosition(t, c.seconds, c.strength, c.vibrato, x, false, c.fadeOut);
        case Motion::ShakeScale:
            return TransformTweens::ShakeScale(t, c.seconds, c.strength, c.vibrato, x, c.fadeOut);
        case Motion::ShakeRotation:
            return TransformTweens::ShakeRotation(t, c.seconds, c.strength, c.vibrato, x, c.fadeOut);
    }
    return {};
}

// Shortest signed difference, per axis, of Euler angles.
Vector3 AngleDelta(const Vector3& a, const Vector3& b) {
    Vector3 d;
    // Plain subtraction would misread a wrap: from 0 to 350 degrees is a swing of -10, not 350.
    for (int i = 0; i < 3; ++i) d[i] = engine::math::DeltaAngle(b[i], a[i]);
    return d;
}

}  // namespace

TEST(OscillationTest, PunchesAndShakesStayWithinTheirStrengthAndEndAtTheStart) {
    const OscillationCase cases[] = {
        {Motion::PunchPosition, {0.0f, 2.0f, 0.0f}, 0.5f, 10, 1.0f, true},
        {Motion::PunchPosition, {1.0f, -1.0f, 0.5f}, 1.0f, 5, 0.3f, true},
        {Motion::PunchScale, {0.2f, 0.2f, 0.2f}, 1.0f, 5, 1.0f, true},
        {Motion::PunchScale, {2.0f, 2.0f, 2.0f}, 0.2f, 10, 1.0f, true},
        {Motion::PunchRotation, {0.0f, 30.0f, 10.0f}, 0.6f, 8, 0.5f, true},
        {Motion::ShakePosition, {1.0f, 1.0f, 1.0f}, 0.5f, 10, 90.0f, true},
        {Motion::ShakePosition, {0.5f, 0.5f, 0.5f}, 1.0f, 30, 180.0f, false},
        {Motion::ShakePosition, {2.0f, 0.5f, 1.0f}, 0.7f, 20, 0.0f, true},
        {Motion::ShakeFlat, {1.0f, 1.0f, 0.0f}, 0.5f, 15, 90.0f, true},
        {Motion::ShakeScale, {0.3f, 0.3f, 0.3f}, 0.4f, 12, 45.0f, false},
        {Motion::ShakeRotation, {0.0f, 0.0f, 20.0f}, 0.5f, 10, 90.0f, true},
    };
    for (const OscillationCase& c : cases) {
        // Declared inside the loop, so each case runs in an app of its own.
        engine::TestApp app;
        auto& t = engine::GameObject::Create("moved").GetTransform();
        // Position, scale and rotation all start away from their defaults, so a motion that
        // returned to zero or one instead of the start would be caught.
        t.SetLocalPosition({1.0f, 2.0f, 3.0f});
        t.SetLocalScale(Vector3(1.5f));
        t.SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
        const Vector3 start = Read(c.motion, t);
        Tween tween = Start(c, t);
        Vector3 reach(0.0f);
        // Steps exactly the tween's length, for example 0.5 / 0.02 = 25 frames, so the tween must
        // be over right after the loop.
        const int frames = engine::math::RoundToInt(c.seconds / app.frameSeconds);
        for (int i = 0; i < frames; ++i) {
            app.Step();
            const Vector3 now = Read(c.motion, t);
            const Vector3 offset = c.motion == Motion::PunchRotation || c.motion == Motion::ShakeRotation
                                       ? AngleDelta(now, start)
                                       : now - start;
            for (int axis = 0; axis < 3; ++axis) {
                // The limit holds per axis and on each frame, with a small allowance for rounding.
                // ASSERT ends the whole test at the first excess instead of reporting it for the
                // frames that follow.
                ASSERT_LE(std::abs(offset[axis]), std::abs(c.strength[axis]) + 1e-3f)
                    << "case " << static_cast<int>(c.motion) << " axis " << axis << " frame " << i;
                // Keeps each axis's largest offset, which may come from different frames.
                reach[axis] = std::max(reach[axis], std::abs(offset[axis]));
            }
        }
        EXPECT_FALSE(tween.IsActive()) << static_cast<int>(c.motion);
        const Vector3 end = Read(c.motion, t);
        const Vector3 left = c.motion == Motion::PunchRotation || c.motion == Motion::ShakeRotation
                                 ? AngleDelta(end, start)
                                 : end - start;
        EXPECT_LT(glm::length(left), 1e-3f)
            << "case " << static_cast<int>(c.motion) << " ends where it began";
        // Guards against a tween that passes the limits by hardly moving: a strength of 2 on one
        // axis must reach more than 0.6.
        EXPECT_GT(glm::length(reach), 0.3f * glm::length(c.strength))
            << "case " << static_cast<int>(c.motion) << " visibly moves";
        if (c.strength.z == 0.0f) {
            // Exact on purpose: an axis with zero strength may not drift even by a rounding error.
            EXPECT_EQ(reach.z, 0.0f) << "no motion on an axis without strength";
        }
    }
}

TEST(OscillationTest, ShakesRepeatWithTheSameSeedAndSnapToWholeUnits) {
    auto run = [](std::uint32_t seed, bool snapping) {
        engine::TestApp app(seed);
        auto& t = engine::GameObject::Create("camera").GetTransform();
        TransformTweens::ShakePosition(t, 0.5f, 3.0f, 10, 90.0f, snapping, true);
        std::vector<Vector3> path;
        // At 0.02 s a frame, 25 frames cover the full 0.5 s shake.
        for (int i = 0; i < 25; ++i) {
            app.Step();
            path.push_back(t.LocalPosition());
        }
        return path;
    };
    // Whole paths are compared without tolerance, so the same seed has to reproduce each sampled
    // position exactly.
    EXPECT_EQ(run(7, false), run(7, false));
    EXPECT_NE(run(7, false), run(8, false));
    for (const Vector3& p : run(7, true)) {
        // A value equal to its own rounding is a whole number.
        for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(p[axis], std::round(p[axis]));
    }
}

TEST(OscillationTest, PunchSwingsBackByItsElasticity) {
    engine::TestApp app;
    auto& t = engine::GameObject::Create("punched").GetTransform();
    // The last argument is the elasticity; 0 allows no swing to the far side.
    TransformTweens::PunchPosition(t, {1.0f, 0.0f, 0.0f}, 1.0f, 5, 0.0f);
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        app.Step();
        lowest = std::min(lowest, t.LocalPosition().x);
        highest = std::max(highest, t.LocalPosition().x);
    }
    // The first swing should reach about the full strength of 1, give or take what falls between
    // frames.
    EXPECT_NEAR(highest, 1.0f, 0.05f);
    EXPECT_GE(lowest, -1e-4f) << "no elasticity: it never swings past the start";
}
