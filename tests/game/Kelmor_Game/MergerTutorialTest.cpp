#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/MergerTutorial.h"
#include "game/Scenes/MergeHintTemplate.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

namespace {

using Kelmor_Game::MergerTutorial;
using Kelmor_Game::Gameplay::ArrowmanData;
using Template::Managers::GameManager;
using Template::Scriptable::Prefs;

/// The hint's objects, a camera behind the board as in the merge view, and a store at level 3
/// with the pair seen at two starts.
class MergerTutorialTest : public ::testing::Test {
protected:
    MergerTutorialTest() : gameData(std::make_shared<Template::Scriptable::GameDataObject>()) {
        gameData->main.saves = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
        SetStore(3, 2);
        std::optional<engine::SpawnScope> wakeTogether(std::in_place);
        GameManager& manager = engine::GameObject::Create("Game Manager").AddComponent<GameManager>();
        manager.GameDataAsset = gameData;
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0.0f, 15.0f, -8.0f});
        camera.AddComponent<engine::Camera>();
        Scenes::MergeHintTemplate::Build(hint);
        wakeTogether.reset();
        app.Step();
    }

    void SetStore(int completedLevels, int mergeHint) {
        gameData->main.saves->SetPref(Prefs::CompletedLevels, completedLevels);
        gameData->main.saves->SetPref(Prefs::MergeHint, mergeHint);
    }
    int MergeHint() const { return gameData->main.saves->GetPref(Prefs::MergeHint).AsInt(); }

    // Appends to archers in call order. The order matters, because the hint looks for the first
    // equal pair in that list.
    engine::Handle<ArrowmanData> Archer(int level, engine::Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create("Archer");
        object.GetTransform().SetPosition(at);
        ArrowmanData& data = object.AddComponent<ArrowmanData>();
        data.level = level;
        archers.emplace_back(&data);
        return &data;
    }

    /// The arrow shown, as 1, 2 or 3; 0 when none is.
    int Shown() const {
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            const engine::Transform* arrow = (i == 0   ? hint.arrow1
                                              : i == 1 ? hint.arrow2
                                                       : hint.arrow3)
                                                 .Get();
            if (arrow->GetGameObject().ActiveSelf()) {
                // Fires when a second active arrow is met. It is non-fatal, so the later number is
                // returned and the caller's check still runs.
                EXPECT_EQ(shown, 0) << "two arrows are shown at once";
                shown = i + 1;
            }
        }
        return shown;
    }

    engine::TestApp app;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    MergerTutorial hint;
    std::vector<engine::Handle<ArrowmanData>> archers;
};

TEST_F(MergerTutorialTest, ArrowFollowsTheDistanceOfThePair) {
    struct Case {
        engine::Vector3 second;
        int arrow;
    };
    // Cells are 2 apart: neighbours, a diagonal, two cells, the borders and beyond.
    const Case cases[] = {{{2.0f, 0.0f, 0.0f}, 1}, {{2.0f, 0.0f, 2.0f}, 1}, {{0.0f, 0.0f, 3.49f}, 1},
                          {{3.5f, 0.0f, 0.0f}, 3}, {{4.0f, 0.0f, 0.0f}, 2}, {{2.0f, 0.0f, 4.0f}, 2},
                          {{0.0f, 0.0f, 4.8f}, 3}, {{6.0f, 0.0f, 0.0f}, 3}, {{4.0f, 0.0f, 4.0f}, 3}};
    // Distances of 2 and 2.83 (the diagonal) give arrow 1, 4 and 4.47 give arrow 2, 5.66 and 6
    // give arrow 3. At the borders 3.49 is still arrow 1, but exactly 3.5 is expected to give
    // arrow 3, as is 4.8, so the middle band holds neither of its ends.
    for (const Case& c : cases) {
        archers.clear();
        Archer(1, {0.0f, 4.0f, 0.0f});
        Archer(1, engine::Vector3(0.0f, 4.0f, 0.0f) + c.second);
        hint.Init(archers);
        EXPECT_EQ(Shown(), c.arrow) << "second archer at " << c.second.x << ", " << c.second.z;
        const char* state = c.arrow == 1 ? "Arrow1" : c.arrow == 2 ? "Arrow2" : "Arrow3";
        // The animator state is read with no frame in between, so Init itself has to set it.
        const auto* animator = hint.activeArrow->GetGameObject().GetComponent<engine::Animator>();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(state));
    }
}

TEST_F(MergerTutorialTest, ArrowPointsAtTheSecondArcherOfTheFirstEqualPair) {
    // Archer 0 is level 1 and its partner comes last; the level-2 pair between does not count.
    const engine::Vector3 from{-2.0f, 4.0f, 0.0f};
    for (const engine::Vector3 to :
         {engine::Vector3(2.0f, 4.0f, 0.0f), engine::Vector3(-2.0f, 4.0f, 2.0f),
          engine::Vector3(0.0f, 4.0f, -2.0f), engine::Vector3(-4.0f, 4.0f, 2.0f)}) {
        archers.clear();
        Archer(1, from);
        Archer(2, {6.0f, 4.0f, 6.0f});
        Archer(2, {6.0f, 4.0f, 8.0f});
        Archer(1, to);
        hint.Init(archers);
        ASSERT_TRUE(hint.activeArrow);
        const engine::Transform* body = hint.activeArrow->Find("Lean/Body");
        const engine::Vector3 expected = glm::normalize(to - from);
        // For unit vectors a dot product of 1 means the same direction; the tolerance allows a
        // little under one degree.
        EXPECT_NEAR(glm::dot(body->Forward(), expected), 1.0f, 1e-4f) << "towards " << to.x << ", " << to.z;
        EXPECT_NEAR(glm::distance(hint.activeArrow->Position(), from + engine::Vector3(0.0f, 2.2f, 0.0f)),
                    0.0f, 1e-4f);
    }
}

TEST_F(MergerTutorialTest, HintWaitsForLevelThreeAndTwoStartsWithAPair) {
    struct Case {
        int completedLevels;
        int mergeHint;
        int secondLevel;
        bool shown;
    };
    // Each hidden row fails one condition alone: one start too few, a level below 3, or archers of
    // levels 1 and 2. The last row shows that level 3 and count 2 are minimums, since 7 and 4 pass
    // as well.
    const Case cases[] = {
        {3, 1, 1, false}, {2, 5, 1, false}, {3, 2, 2, false}, {3, 2, 1, true}, {7, 4, 1, true}};
    for (const Case& c : cases) {
        SetStore(c.completedLevels, c.mergeHint);
        archers.clear();
        Archer(1, {0.0f, 4.0f, 0.0f});
        Archer(c.secondLevel, {2.0f, 4.0f, 0.0f});
        hint.Init(archers);
        EXPECT_EQ(Shown() != 0, c.shown) << "level " << c.completedLevels << ", hint count " << c.mergeHint;
        EXPECT_EQ(hint.point->GetGameObject().ActiveSelf(), c.shown);
    }
}

TEST_F(MergerTutorialTest, PointerTravelsToTheSecondArcherAndBack) {
    const engine::Vector3 lift{0.0f, 2.2f, 0.0f};
    Archer(1, {0.0f, 4.0f, 0.0f});
    Archer(1, {0.0f, 4.0f, 4.0f});
    hint.Init(archers);
    const engine::Vector3 there = archers[1]->GetGameObject().GetTransform().Position() + lift;
    const engine::Vector3 back =
        archers[0]->GetGameObject().GetTransform().Position() + lift + engine::Vector3(0.0f, 0.0f, 0.5f);
    // One leg lasts two seconds. The pointer is expected above the second archer after the first
    // leg, and after the second leg half a unit along z from the first archer, not right over it.
    // The second trip shows that the movement repeats without drifting.
    for (int trip = 0; trip < 2; ++trip) {
        app.StepSeconds(2.0f);
        EXPECT_NEAR(glm::distance(hint.point->Position(), there), 0.0f, 1e-3f) << "trip " << trip;
        app.StepSeconds(2.0f);
        EXPECT_NEAR(glm::distance(hint.point->Position(), back), 0.0f, 1e-3f) << "trip " << trip;
    }
}

TEST_F(MergerTutorialTest, HideShrinksTheArrowAndOnlyAMergeResetsTheCount) {
    for (const bool merged : {false, true}) {
        SetStore(3, 2);
        archers.clear();
        Archer(1, {0.0f, 4.0f, 0.0f});
        Archer(1, {2.0f, 4.0f, 0.0f});
        hint.Init(archers);
        // Kept as a plain pointer so that the later checks do not depend on what Hide does to
        // activeArrow.
        engine::Transform* arrow = hint.activeArrow.Get();
        ASSERT_NE(arrow, nullptr);
        hint.Hide(merged);
        EXPECT_FALSE(hint.point->GetGameObject().ActiveSelf());
        // The pointer goes at once, the arrow only after shrinking: at 0.25 seconds it is smaller
        // but still active, and by 0.55 it must be inactive.
        app.StepSeconds(0.25f);
        EXPECT_TRUE(arrow->GetGameObject().ActiveSelf());
        EXPECT_LT(arrow->LocalScale().x, 1.0f);
        app.StepSeconds(0.3f);
        EXPECT_FALSE(arrow->GetGameObject().ActiveSelf());
        EXPECT_EQ(MergeHint(), merged ? 0 : 2);
    }
}

}  // namespace
