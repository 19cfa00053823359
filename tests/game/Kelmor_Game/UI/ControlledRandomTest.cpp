#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/UI/ControlledRandom.h"

namespace {

using Kelmor_Game::UI::ControlledRandom;

/// A user that notes what it was told.
class Noting : public ControlledRandom {
public:
    std::vector<bool> outcomes;

protected:
    void OnActive(bool state) override { outcomes.push_back(state); }
};

/// Draws `count` times, each time from a new object, as a user made by every scene load would.
std::vector<bool> Draw(float chance, int count, const std::string& name) {
    std::vector<bool> all;
    for (int i = 0; i < count; ++i) {
        Noting& user = engine::GameObject::Create("User").AddComponent<Noting>();
        user.Init(chance, name);
        all.push_back(user.outcomes.at(0));
    }
    return all;
}

TEST(ControlledRandom, NoOutcomeRunsLongerThanTheClampAcrossNewObjects) {
    // A sure outcome is flipped every fourth time: three in a row, then the other.
    for (const float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        engine::TestApp app;
        const bool sure = chance > 0.5f;
        const std::vector<bool> outcomes = Draw(chance, 8, "user");
        const std::vector<bool> expected{sure, sure, sure, !sure, sure, sure, sure, !sure};
        EXPECT_EQ(outcomes, expected);
    }
    engine::TestApp app;
    engine::Random::InitState(7);
    const std::vector<bool> fair = Draw(0.5f, 400, "fair");
    int run = 1;
    for (size_t i = 1; i < fair.size(); ++i) {
        run = fair[i] == fair[i - 1] ? run + 1 : 1;
        ASSERT_LE(run, 3) << "at draw " << i;
    }
}

TEST(ControlledRandom, EachNameKeepsItsOwnStreakAndANewGameStartsAfresh) {
    {
        engine::TestApp app;
        Draw(1.0f, 3, "first");
        EXPECT_EQ(Draw(1.0f, 1, "second"), std::vector<bool>{true}) << "another user's streak is its own";
        EXPECT_EQ(Draw(1.0f, 1, "first"), std::vector<bool>{false});
        Draw(1.0f, 3, "second");
    }
    engine::TestApp app;
    EXPECT_EQ(Draw(1.0f, 1, "second"), std::vector<bool>{true}) << "the streaks live with the game";
}

}  // namespace
