#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using engine::Ease;
namespace Easing = engine::Easing;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(EasingTest, ValuesAtChosenPoints) {
    // The rows cross-check one another: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and
    // InOutBounce at 0.25 is half of that, 0.1171875.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0438488f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Counting through the underlying values relies on the enum starting at 0 without gaps. Curve
    // is left out here, unlike in the name test below.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << Easing::Name(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << Easing::Name(ease);
    }
}

TEST(EasingTest, NamesReadBackAndUnknownNamesFallBack) {
    for (int i = 0; i <= static_cast<int>(Ease::Curve); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Easing::FromName(Easing::Name(ease), Ease::Linear), ease);
    }
    // A lower-case first letter is accepted too.
    EXPECT_EQ(Easing::FromName("inOutBack", Ease::Linear), Ease::InOutBack);
    engine::LogCapture log;
    // The misspelt name must yield the fallback, here OutQuad, and appear in the log.
    EXPECT_EQ(Easing::FromName("OutQaud", Ease::OutQuad), Ease::OutQuad);
    EXPECT_TRUE(log.Contains("OutQaud"));
}

TEST(AnimationCurveTest, PassesThroughKeysAndHoldsEnds) {
    const engine::AnimationCurve curve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
    // Times outside the keys take the nearest end key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.0f);
    // A band rather than an exact value leaves the shape between keys free.
    EXPECT_GT(curve.Evaluate(0.25f), 0.4f);
    EXPECT_LT(curve.Evaluate(0.25f), 0.6f);
    EXPECT_NEAR(curve.Evaluate(0.25f), curve.Evaluate(0.75f), 1e-5f)
        << "a symmetric key set gives a symmetric curve";

    const auto line = engine::AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    // The slope is (6 - 2) / (3 - 1) = 2, so time 2 gives 2 + 2 = 4.
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 4.0f);
    // Normalized 0.25 is time 1 + 0.25 * 2 = 1.5, hence 3.
    EXPECT_FLOAT_EQ(line.EvaluateNormalized(0.25f), 3.0f);

    engine::AnimationCurve added;
    added.AddKey({1.0f, 5.0f});
    // AddKey returns the index where the key landed, so an earlier time added later gets 0.
    EXPECT_EQ(added.AddKey({0.0f, 1.0f}), 0) << "keys stay sorted by time";
    EXPECT_FLOAT_EQ(added.Evaluate(0.0f), 1.0f);
}
