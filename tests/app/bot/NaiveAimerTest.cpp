#include <gtest/gtest.h>

#include <cmath>

#include "app/bot/NaiveAimer.h"

namespace {

using Bot::NaiveAimer;
using Bot::VolleySight;

/// A field seen from the side: full power carries the volley furthest at a 45 degree launch,
/// and the drag's elevation on screen tilts the launch by the force's height to width ratio.
/// The miss is how high over the enemy the volley goes by, in proportion to the range.
struct Field {
    /// The drag elevation in degrees whose volley strikes the enemy.
    float solution;
    /// Force height over force width.
    float ratio;
    /// Screen pixels of miss per unit of range.
    float pixelsPerRange;
    /// The enemy is struck within this many pixels.
    float hitPixels;

    float Range(float dragDegrees) const {
        const float launch = std::atan(ratio * std::tan(dragDegrees * 3.14159265f / 180.0f));
        return std::sin(2.0f * launch);
    }
    VolleySight Shoot(float degrees) const {
        const float miss = pixelsPerRange * (Range(degrees) - Range(solution));
        return {true, std::abs(miss) < hitPixels, miss};
    }
};

int VolleysToStrike(const Field& field, int most) {
    NaiveAimer aimer;
    for (int volley = 1; volley <= most; ++volley) {
        const VolleySight sight = field.Shoot(aimer.Degrees());
        if (sight.hit) return volley;
        aimer.Saw(sight);
    }
    return most + 1;
}

TEST(NaiveAimerTest, StrikesWithinFourVolleysWhereverTheEnemyStands) {
    // Near and far enemies, forces tall and wide, close and distant cameras.
    const Field fields[] = {
        {24.0f, 1.08f, 900.0f, 25.0f}, {22.5f, 1.08f, 900.0f, 25.0f}, {38.0f, 1.0f, 900.0f, 25.0f},
        {23.0f, 2.0f, 600.0f, 20.0f},  {30.5f, 0.7f, 1500.0f, 30.0f}, {26.0f, 1.0f, 300.0f, 10.0f},
    };
    for (const Field& field : fields) {
        EXPECT_LE(VolleysToStrike(field, 4), 4)
            << "enemy struck at " << field.solution << " degrees, ratio " << field.ratio;
    }
}

TEST(NaiveAimerTest, FindsTheEnemyAgainWhenTheFieldChangesUnderANarrowBracket) {
    // Four volleys narrow in on one field where nothing hits; then an archer of the crew falls
    // and the volleys carry differently: an elevation outside the old bracket is needed.
    const Field before{27.5f, 1.08f, 900.0f, 0.0f};
    const Field after{24.0f, 1.08f, 900.0f, 25.0f};
    NaiveAimer aimer;
    for (int volley = 0; volley < 4; ++volley) aimer.Saw(before.Shoot(aimer.Degrees()));
    int volleys = 1;
    while (volleys <= 8 && !after.Shoot(aimer.Degrees()).hit) {
        aimer.Saw(after.Shoot(aimer.Degrees()));
        ++volleys;
    }
    EXPECT_LE(volleys, 8);
}

TEST(NaiveAimerTest, RepeatsAVolleyThatHurtOrWasNotSeenToLand) {
    NaiveAimer aimer;
    aimer.Saw({true, false, 200.0f});
    const float aimed = aimer.Degrees();
    EXPECT_LT(aimed, NaiveAimer::FirstDegrees) << "a volley over the enemy is followed by a flatter one";
    aimer.Saw({true, true, 5.0f});
    EXPECT_EQ(aimer.Degrees(), aimed);
    aimer.Saw({false, false, 0.0f});
    EXPECT_EQ(aimer.Degrees(), aimed);
}

TEST(NaiveAimerTest, ANewBattleStartsWhereTheLastAimedButForgetsItsMisses) {
    NaiveAimer aimer;
    aimer.Saw({true, false, -300.0f});
    aimer.Saw({true, false, 100.0f});
    const float aimed = aimer.Degrees();
    aimer.NewBattle();
    EXPECT_EQ(aimer.Degrees(), aimed);
    aimer.Saw({true, false, 50.0f});
    EXPECT_EQ(aimer.Degrees(), aimed - NaiveAimer::StepDegrees) << "a step, not a cut towards the old field";
}

TEST(NaiveAimerTest, AGuessFromThePreviewCountsOnlyBeforeAMissAndIsLeftInShortSteps) {
    NaiveAimer aimer;
    aimer.Guess(25.0f);
    EXPECT_EQ(aimer.Degrees(), 25.0f);
    aimer.Saw({true, false, -40.0f});
    EXPECT_EQ(aimer.Degrees(), 25.0f + NaiveAimer::GuessedStepDegrees) << "a guess is near: a short step";
    aimer.Guess(40.0f);
    EXPECT_EQ(aimer.Degrees(), 25.0f + NaiveAimer::GuessedStepDegrees) << "a miss outweighs the preview";

    NaiveAimer flat;
    flat.Guess(5.0f);
    EXPECT_EQ(flat.Degrees(), NaiveAimer::FlattestDegrees);
}

TEST(NaiveAimerTest, StaysBetweenItsFlattestAndSteepestDrag) {
    NaiveAimer shortEvery;
    NaiveAimer beyondEvery;
    for (int volley = 0; volley < 8; ++volley) {
        shortEvery.Saw({true, false, -300.0f});
        beyondEvery.Saw({true, false, 300.0f});
    }
    EXPECT_EQ(shortEvery.Degrees(), NaiveAimer::SteepestDegrees);
    EXPECT_EQ(beyondEvery.Degrees(), NaiveAimer::FlattestDegrees);
}

}  // namespace
