#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestApp.h"
#include "game/Scenes/Figures/ArcherAnimations.h"
#include "game/Scenes/Figures/ArcherFigure.h"
#include "game/Scenes/Figures/BossFigure.h"
#include "game/Scenes/Figures/ChestFigure.h"
#include "game/Scenes/Figures/HorseFigure.h"
#include "game/Scenes/Figures/MapFigure.h"
#include "tests/game/Scenes/Figures/FigureTestEvents.h"

namespace {

using engine::Vector3;
using namespace Scenes::Figures;

class FigureMotionTest : public ::testing::Test {
protected:
    engine::TestApp app;
};

float Yaw(const engine::Transform& t) {
    const Vector3 f = t.Forward();
    return std::atan2(f.x, f.z) * engine::math::Rad2Deg;
}

TEST_F(FigureMotionTest, ArcherGearGrowsWithLevelAndSidesDifferInColour) {
    struct Case {
        int level;
        bool helmet, armour, shield;
    };
    float lastScale = 0.0f;
    for (const Case& c :
         {Case{1, false, false, false}, Case{3, true, false, false}, Case{5, true, true, false},
          Case{7, true, true, true}, Case{10, true, true, true}}) {
        ArcherParts archer = ArcherFigure::Build({Team::Player, c.level});
        EXPECT_EQ(archer.helmet != nullptr, c.helmet) << "level " << c.level;
        EXPECT_EQ(archer.armour != nullptr, c.armour) << "level " << c.level;
        EXPECT_EQ(archer.shield != nullptr, c.shield) << "level " << c.level;
        EXPECT_EQ(archer.wear.size(), static_cast<size_t>(c.helmet + c.armour + c.shield));
        const float scale = archer.root->GetTransform().LocalScale().x;
        EXPECT_GT(scale, lastScale) << "higher levels stand taller";
        lastScale = scale;
        EXPECT_EQ(archer.root->GetTransform().GetChild(0)->Name(), "Hips")
            << "the skeleton's root comes first";
        EXPECT_EQ(archer.body.bodies.size(), 11u);
        for (engine::Rigidbody* body : archer.body.bodies) EXPECT_TRUE(body->IsKinematic());
        ASSERT_NE(archer.headCollider, nullptr);
        EXPECT_TRUE(archer.headCollider->CompareTag("Head"));
        EXPECT_NE(archer.headCollider->GetComponent<engine::SphereCollider>(), nullptr);
    }
    const engine::Color player = ArcherLook{Team::Player, 4}.Cloth();
    const engine::Color enemy = ArcherLook{Team::Enemy, 4}.Cloth();
    EXPECT_GT(player.z, player.x) << "the player's archers wear blue";
    EXPECT_GT(enemy.x, enemy.z) << "the enemy's wear red";
}

TEST_F(FigureMotionTest, ArcherParametersPickIdleAndAimVariants) {
    ArcherParts archer = ArcherFigure::Build({Team::Enemy, 2});
    engine::Animator& a = *archer.animator;
    app.Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(ArcherAnimations::BaseLayer).IsName("Idle"));
    a.SetInteger("Idle", 1);
    a.SetInteger("WeaponID", 2);
    app.StepSeconds(0.6f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(ArcherAnimations::BaseLayer).IsName("IdleAlt"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(ArcherAnimations::AimLayer).IsName("AimThrow"));
    a.Play("Hit", ArcherAnimations::BaseLayer);
    app.StepSeconds(0.8f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(ArcherAnimations::BaseLayer).IsName("Idle"))
        << "a hit plays once";
}

TEST_F(FigureMotionTest, DrawingPullsTheBowStringWithTheHand) {
    ArcherParts archer = ArcherFigure::Build({Team::Player, 4});
    app.Step();
    const float rest = archer.bow->Find("StringTop")->LocalPosition().z;
    archer.animator->SetLayerWeight(ArcherAnimations::AimLayer, 1.0f);
    archer.animator->SetLayerWeight(ArcherAnimations::DrawLayer, 1.0f);
    app.Step();
    const float drawn = archer.bow->Find("StringTop")->LocalPosition().z;
    EXPECT_LT(drawn, rest - 0.1f) << "at full draw the string comes back with the hand";
}

TEST_F(FigureMotionTest, TheStringRunsFromEachTipToWhereItsHalvesMeetAtRestAndDrawn) {
    ArcherParts archer = ArcherFigure::Build({Team::Player, 4});
    engine::Transform& root = archer.root->GetTransform();
    root.SetPositionAndRotation({3.0f, 0.5f, -2.0f}, engine::math::Euler({5.0f, 40.0f, -10.0f}));
    root.SetLocalScale({1.2f, 0.9f, 1.1f});
    const engine::Transform& bow = *archer.bow;
    const engine::Transform& top = *bow.Find("StringTop");
    const engine::Transform& bottom = *bow.Find("StringBottom");
    const auto expectAt = [](const Vector3& actual, const Vector3& expected, const char* what, bool drawn) {
        EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f)
            << what << (drawn ? " (drawn)" : " (at rest)");
    };
    for (const bool drawn : {false, true}) {
        archer.animator->SetLayerWeight(ArcherAnimations::AimLayer, drawn ? 1.0f : 0.0f);
        archer.animator->SetLayerWeight(ArcherAnimations::DrawLayer, drawn ? 1.0f : 0.0f);
        app.Step();
        expectAt(top.TransformPoint({0.0f, -0.5f, 0.0f}), bow.Find("BowUpper/BowUpperTip")->Position(),
                 "the top half starts at the upper tip", drawn);
        expectAt(bottom.TransformPoint({0.0f, -0.5f, 0.0f}), bow.Find("BowLower/BowLowerTip")->Position(),
                 "the bottom half starts at the lower tip", drawn);
        expectAt(top.TransformPoint({0.0f, 0.5f, 0.0f}), bottom.TransformPoint({0.0f, 0.5f, 0.0f}),
                 "the halves meet", drawn);
        if (drawn) {
            const float meet = bow.InverseTransformPoint(top.TransformPoint({0.0f, 0.5f, 0.0f})).z;
            EXPECT_NEAR(meet, bow.InverseTransformPoint(archer.bones.hand[1]->Position()).z, 1e-4f)
                << "drawn, the halves meet at the drawing hand";
        }
    }
}

TEST_F(FigureMotionTest, BossWalksByRootMotionAtItsWalkSpeedAndStepsOnEachFootfall) {
    BossParts boss = BossFigure::Build();
    auto& log = boss.character->GetGameObject().AddComponent<figuretest::EventLog>();
    boss.animator->SetTrigger("Walk");
    app.StepSeconds(0.5f);  // through the fade into the walk
    log.names.clear();
    const Vector3 start = boss.character->Position();
    app.StepSeconds(3.2f);
    const float normal = glm::length(boss.character->Position() - start);
    EXPECT_NEAR(normal, BossFigure::WalkPace * 2.6f * 3.2f, 0.25f)
        << "the walk carries the character forward";
    EXPECT_GT(boss.character->Position().z, start.z);
    EXPECT_NEAR(boss.root->GetTransform().Position().z, 0.0f, 1e-4f)
        << "the root stays; only the character walks";
    EXPECT_EQ(log.Count("StepDown"), 4) << "two footfalls per 1.6 s stride";

    boss.animator->SetFloat("WalkSpeed", 2.0f);
    const Vector3 fast = boss.character->Position();
    app.StepSeconds(1.6f);
    EXPECT_NEAR(glm::length(boss.character->Position() - fast), BossFigure::WalkPace * 2.6f * 3.2f, 0.25f)
        << "\"WalkSpeed\" 2 covers the same ground in half the time";
}

TEST_F(FigureMotionTest, BossTurnsAttacksAndFlinchesThroughItsTriggers) {
    BossParts boss = BossFigure::Build();
    auto& log = boss.character->GetGameObject().AddComponent<figuretest::EventLog>();
    boss.animator->SetTrigger("TurnRight");
    app.StepSeconds(0.25f);
    const float before = Yaw(*boss.character);
    app.StepSeconds(1.2f);
    EXPECT_NEAR(Yaw(*boss.character) - before, BossFigure::TurnPace * 1.2f, 2.0f)
        << "turning right turns clockwise";
    EXPECT_EQ(log.Count("TurnStepDown"), 2);

    log.names.clear();
    boss.animator->SetTrigger("Attack");
    app.StepSeconds(2.0f);
    EXPECT_EQ(log.Count("Attack"), 1);
    EXPECT_EQ(log.Count("AttackEnd"), 1);
    EXPECT_TRUE(boss.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "an attack ends in the idle";

    log.names.clear();
    boss.animator->SetFloat("LeftLegHitVariant", 0.5f);
    boss.animator->SetTrigger("LeftLegHit");
    app.Step(2);
    EXPECT_TRUE(boss.animator->GetCurrentAnimatorStateInfo(0).IsName("LeftLegHit") ||
                boss.animator->GetNextAnimatorStateInfo(0).IsName("LeftLegHit"));
    app.StepSeconds(1.0f);
    EXPECT_EQ(log.Count("HitFinished"), 1);
}

TEST_F(FigureMotionTest, HorseWalksOnItsBoolAndCarriesItsRider) {
    HorseParts horse = HorseFigure::Build(Team::Enemy, 3);
    ASSERT_TRUE(horse.rider.has_value());
    EXPECT_TRUE(horse.rider->root->GetTransform().IsChildOf(*horse.saddle));
    EXPECT_EQ(horse.rider->animator->Controller(), ArcherAnimations::Rider().get());
    app.Step();
    EXPECT_TRUE(horse.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    horse.animator->SetBool("Walk", true);
    app.StepSeconds(0.5f);
    EXPECT_TRUE(horse.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    horse.animator->SetBool("Walk", false);
    app.StepSeconds(0.5f);
    EXPECT_TRUE(horse.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(FigureMotionTest, MapFiguresFollowAnimIntAndStrikeOncePerSwing) {
    MapFigureParts hero = MapFigure::BuildHero();
    auto& log = hero.model->AddComponent<figuretest::EventLog>();
    const char* states[] = {"Idle", "Walk", "Attack", "Victory", "Defeat"};
    for (int value : {1, 3, 4, 0, 2}) {
        hero.animator->SetInteger("animInt", value);
        app.StepSeconds(0.3f);
        EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName(states[value]))
            << "animInt " << value;
    }
    log.names.clear();
    app.StepSeconds(1.8f);
    EXPECT_EQ(log.Count("MakeSwordAttack"), 2) << "two swings of 0.9 s";
}

TEST_F(FigureMotionTest, ChestTurnsWhileIdleAndOpensFacingFront) {
    ChestParts chest = ChestFigure::Build();
    chest.animator->Play("ChestRotate");
    app.StepSeconds(1.5f);
    EXPECT_GT(engine::math::Angle(chest.body->LocalRotation(), engine::math::Identity()), 45.0f);
    chest.animator->Play("ChestCustomNonRot");
    app.StepSeconds(1.3f);
    EXPECT_LT(engine::math::Angle(chest.body->LocalRotation(), engine::math::Identity()), 0.5f)
        << "faces front";
    EXPECT_NEAR(engine::math::Angle(chest.lid->LocalRotation(), engine::math::Identity()), 110.0f, 1.0f)
        << "lid open";
}

}  // namespace

namespace {

TEST(BossSkinTest, OnlyTheChosenSkinsGearShows) {
    engine::TestApp app;
    Scenes::Figures::BossParts boss = Scenes::Figures::BossFigure::Build(2);
    const auto shown = [&boss](size_t skin) {
        return std::all_of(boss.skins[skin].begin(), boss.skins[skin].end(),
                           [](engine::GameObject* piece) { return piece->ActiveSelf(); });
    };
    const auto hidden = [&boss](size_t skin) {
        return std::none_of(boss.skins[skin].begin(), boss.skins[skin].end(),
                            [](engine::GameObject* piece) { return piece->ActiveSelf(); });
    };
    for (size_t skin = 0; skin < boss.skins.size(); ++skin) {
        ASSERT_FALSE(boss.skins[skin].empty()) << "skin " << skin << " has gear";
        EXPECT_TRUE(skin == 2 ? shown(skin) : hidden(skin)) << "skin " << skin;
    }
    Scenes::Figures::BossFigure::SetSkin(boss, 5);
    EXPECT_TRUE(hidden(2));
    EXPECT_TRUE(shown(5));
}

}  // namespace

namespace {

TEST(FigureSharingTest, CopiesOfALookShareTheirMeshesAndAllShareOneMaterial) {
    engine::TestApp app;
    const Scenes::Figures::ArcherParts a =
        Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Player, 4});
    const Scenes::Figures::ArcherParts b =
        Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Player, 4});
    const Scenes::Figures::ArcherParts red =
        Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Enemy, 4});
    EXPECT_EQ(a.bones.body->SharedMesh(), b.bones.body->SharedMesh()) << "the same look is built once";
    EXPECT_NE(a.bones.body->SharedMesh(), red.bones.body->SharedMesh())
        << "another side's cloth is another mesh";
    EXPECT_EQ(a.bones.body->SharedMaterial(), red.bones.body->SharedMaterial());
}

}  // namespace
