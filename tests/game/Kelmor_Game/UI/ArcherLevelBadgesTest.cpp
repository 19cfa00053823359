#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Kelmor_Game/UI/ArcherLevelBadges.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

using Kelmor_Game::UI::ArcherLevelBadges;

/// The numbers the badges in use show, sorted.
std::vector<std::string> Shown(const ArcherLevelBadges& badges) {
    std::vector<std::string> numbers;
    for (int i = 0; i < badges.InUse(); ++i) {
        const ArcherLevelBadges::Badge& badge = badges.Badges()[static_cast<size_t>(i)];
        EXPECT_TRUE(badge.rect->GetGameObject().ActiveInHierarchy());
        numbers.push_back(badge.label->Text());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

/// How far the badge nearest to screen point `point` is from it, in pixels.
float NearestBadge(const ArcherLevelBadges& badges, engine::Vector2 point) {
    float nearest = 1e9f;
    for (int i = 0; i < badges.InUse(); ++i) {
        const engine::Vector3 at = badges.Badges()[static_cast<size_t>(i)].rect->Position();
        nearest = std::min(nearest, glm::distance(engine::Vector2(at.x, at.y), point));
    }
    return nearest;
}

TEST_F(MergeLevel, EachArcherWearsItsLevelWhichFollowsItMergesAndLeavesForTheBattle) {
    Open(ArmyText({{{0, 0}, 1}, {{1, 0}, 1}, {{-1, 1}, 3}}));
    auto* badges = board->GetGameObject().GetComponent<ArcherLevelBadges>();
    ASSERT_NE(badges, nullptr);
    app.Step();
    EXPECT_EQ(Shown(*badges), (std::vector<std::string>{"1", "1", "3"}));

    Carry({0, 0}, {1, 1});
    ASSERT_TRUE(board->selectedUnit);
    const engine::Vector3 carried = board->selectedUnit->GetGameObject().GetTransform().Position();
    EXPECT_LT(NearestBadge(*badges, OnScreen(carried + engine::Vector3(0.0f, 1.0f, 0.0f))), 120.0f)
        << "the carried archer keeps its badge";
    app.Release();
    app.StepSeconds(0.6f);
    Move({1, 1}, {1, 0});
    app.Step();
    EXPECT_EQ(Shown(*badges), (std::vector<std::string>{"2", "3"}));

    ASSERT_TRUE(app.ClickButton("Start Button"));
    app.Step(2);
    EXPECT_EQ(badges->InUse(), 0) << "no badges over the battlefield";
    for (const ArcherLevelBadges::Badge& badge : badges->Badges())
        EXPECT_FALSE(badge.rect->GetGameObject().ActiveInHierarchy());
}

TEST_F(MergeLevel, ABadgeIsRoundForOneDigitAndWidensToKeepRoomAroundTwo) {
    Open(ArmyText({{{0, 0}, 1}, {{1, 0}, 10}}));
    auto* badges = board->GetGameObject().GetComponent<ArcherLevelBadges>();
    ASSERT_NE(badges, nullptr);
    app.Step();
    ASSERT_EQ(Shown(*badges), (std::vector<std::string>{"1", "10"}));
    for (int i = 0; i < badges->InUse(); ++i) {
        const ArcherLevelBadges::Badge& badge = badges->Badges()[static_cast<size_t>(i)];
        SCOPED_TRACE(badge.label->Text());
        const engine::Vector2 size = badge.rect->Size();
        // The room the windows keep between a text and its panel's edges.
        EXPECT_GE(size.x - badge.label->PreferredWidth(), 2.0f * 24.0f);
        if (badge.label->Text().size() == 1) {
            EXPECT_FLOAT_EQ(size.x, size.y) << "round";
        }
    }
}

}  // namespace
}  // namespace mergetest
