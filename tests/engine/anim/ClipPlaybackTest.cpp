#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/BoneTrack.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/anim/AnimTestRig.h"

using animtest::PitchOf;
using engine::Interpolation;
using engine::Vector3;

namespace {

TEST(BoneTrackTest, InterpolationBetweenKeys) {
    struct Case {
        Interpolation mode;
        float time;
        float y;
    };
    // Keys: y = 0 at 0 s, 1 at 1 s, 0 at 2 s.
    const Case cases[] = {
        {Interpolation::Linear, 0.25f, 0.25f}, {Interpolation::Linear, 1.5f, 0.5f},
        {Interpolation::Step, 0.99f, 0.0f},    {Interpolation::Step, 1.5f, 1.0f},
        {Interpolation::Smooth, 1.0f, 1.0f},   {Interpolation::Smooth, -1.0f, 0.0f},
        {Interpolation::Smooth, 5.0f, 0.0f},   {Interpolation::Smooth, 0.5f, 0.5625f},
    };
    for (const Case& c : cases) {
        engine::BoneTrack track;
        track.interpolation = c.mode;
        track.Position(2.0f, Vector3(0.0f))
            .Position(0.0f, Vector3(0.0f))
            .Position(1.0f, Vector3(0.0f, 1.0f, 0.0f));
        EXPECT_NEAR(track.SamplePosition(c.time, Vector3(9.0f)).y, c.y, 1e-4f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
    engine::BoneTrack reshaped;
    reshaped.Position(0.0f, Vector3(0.0f))
        .Position(1.0f, Vector3(0.0f, 1.0f, 0.0f))
        .Position(2.0f, Vector3(0.0f));
    reshaped.Position(1.0f, Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_NEAR(reshaped.SamplePosition(0.5f, Vector3(9.0f)).y, 1.125f, 1e-4f)
        << "a key replaced at the same time reshapes the curve on both sides";
    EXPECT_NEAR(reshaped.SamplePosition(1.5f, Vector3(9.0f)).y, 1.125f, 1e-4f);
    engine::BoneTrack empty;
    EXPECT_EQ(empty.SamplePosition(0.5f, Vector3(9.0f)), Vector3(9.0f)) << "no keys: the fallback";
}

// The keys are 20° apart through 180° but 340° apart through 0°. Mixing the plain angles would
// give 0° halfway, facing the opposite way.
TEST(BoneTrackTest, RotationsTakeTheShortWay) {
    engine::BoneTrack track;
    track.interpolation = Interpolation::Smooth;
    track.Rotation(0.0f, engine::math::AngleAxis(170.0f, engine::math::Up));
    track.Rotation(1.0f, engine::math::AngleAxis(-170.0f, engine::math::Up));
    const engine::Quaternion mid = track.SampleRotation(0.5f, engine::math::Identity());
    EXPECT_NEAR(engine::math::Angle(mid, engine::math::AngleAxis(180.0f, engine::math::Up)), 0.0f, 0.5f);
}

class AnimationPlayerTest : public ::testing::Test {
protected:
    engine::TestApp app;
    animtest::Figure figure = animtest::MakeFigure();
};

TEST_F(AnimationPlayerTest, PlayStopSampleAndIsPlaying) {
    engine::LogCapture log;  // misuses on purpose
    auto& player = figure.root->AddComponent<engine::Animation>();
    auto draw = animtest::Turn("Draw", "Arm", 60.0f, 0.5f);
    draw->AddEvent(0.5f, "Drawn");
    player.AddClip(draw);
    player.AddClip(animtest::Hold("Rest", "Arm", 5.0f, false));
    std::vector<std::string> events;
    figure.root->AddComponent<animtest::EventLog>(events);

    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_FALSE(player.IsPlaying());
    ASSERT_TRUE(player.Play("Draw"));
    EXPECT_TRUE(player.IsPlaying("Draw"));
    EXPECT_FALSE(player.IsPlaying("Rest"));
    app.Step(10);
    EXPECT_NEAR(PitchOf(*figure.arm), 24.0f, 0.05f) << "a fifth of a second into a half-second turn";
    app.StepSeconds(0.5f);
    EXPECT_FALSE(player.IsPlaying()) << "a clip that does not loop stops at its end";
    EXPECT_NEAR(PitchOf(*figure.arm), 60.0f, 0.01f) << "holding its last pose";
    EXPECT_EQ(events, (std::vector<std::string>{"Drawn"}));

    // Played, sampled and stopped: the bow shows its first frame.
    player.Play("Draw");
    player.Sample();
    player.Stop();
    EXPECT_NEAR(PitchOf(*figure.arm), 0.0f, 0.01f);
    app.Step(5);
    EXPECT_NEAR(PitchOf(*figure.arm), 0.0f, 0.01f) << "a stopped player leaves the pose alone";
    EXPECT_TRUE(log.MisuseReported("Animation"));
}

}  // namespace
