#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/Gameplay/GreyFade.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Gameplay::ArrowmanData;
using Kelmor_Game::Gameplay::Wear;

TEST(ArcherRecord, AddToAllRoundsHalvesToEven) {
    struct Case {
        int health, arrows;
        float addHealth, addArrows;
        int healthAfter, arrowsAfter;
    };
    const Case cases[] = {
        {3, 1, 0.5f, 0.5f, 4, 2},  // 3.5 -> 4, 1.5 -> 2
        {2, 2, 0.5f, 0.5f, 2, 2},  // 2.5 -> 2, 2.5 -> 2
        {5, 3, 1.4f, -0.6f, 6, 2},
        {1, 1, 2.6f, 1.5f, 4, 2},  // 3.6 -> 4, 2.5 -> 2
    };
    engine::TestApp app;
    for (const Case& c : cases) {
        // A new unit for each case, because AddToAll changes the record in place.
        ArrowmanData& data = engine::GameObject::Create("Unit").AddComponent<ArrowmanData>();
        data.health = c.health;
        data.arrowsCount = c.arrows;
        // Arrows come first in the call but second in the table. For the third case 5 + 1.4 = 6.4
        // gives 6 health and 3 - 0.6 = 2.4 gives 2 arrows.
        data.AddToAll(c.addArrows, c.addHealth);
        EXPECT_EQ(data.health, c.healthAfter) << c.health << " + " << c.addHealth;
        EXPECT_EQ(data.arrowsCount, c.arrowsAfter) << c.arrows << " + " << c.addArrows;
    }
}

TEST_F(BattleFixture, WearAbsorbsNonLethalHitsAndFallsOffFrontFirst) {
    ArrowmanData& archer = AddArcher(*enemy, {15.0f, 0.0f, 0.0f}, 10);
    engine::GameObject& helmet = engine::GameObject::Create("Helmet");
    helmet.GetTransform().SetParent(&archer.GetGameObject().GetTransform());
    engine::GameObject& armour = engine::GameObject::Create("Armour");
    armour.GetTransform().SetParent(&archer.GetGameObject().GetTransform());
    archer.wear.resize(2);
    archer.wear[0].mesh = &helmet;
    archer.wear[1].mesh = &armour;
    // The helmet keeps its default health, which lasts for two hits of 1. The armour would fall to
    // a single one.
    archer.wear[1].health = 1;
    int fallen = 0;
    // The listener captures nothing, so it reaches the local counter through this static pointer,
    // which must be set before the event can fire.
    static int* heard = nullptr;
    heard = &fallen;
    archer.wear[0].OnDestroy += [] { ++*heard; };
    app.Step();
    const engine::Rigidbody* body = helmet.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << "the body is made before the archer's first frame";
    EXPECT_FALSE(body->Enabled()) << "and stays switched off while worn";
    // Compared after the fall, to show that the body made up front is switched on and no component
    // is added in the middle of a battle.
    const size_t components = helmet.Components().size();

    archer.TakeDamage(1);
    EXPECT_EQ(archer.wear.size(), 2u) << "the helmet takes a first hit";
    EXPECT_EQ(helmet.GetTransform().Parent(), &archer.GetGameObject().GetTransform());
    archer.TakeDamage(1);
    ASSERT_EQ(archer.wear.size(), 1u);
    EXPECT_EQ(fallen, 1);
    EXPECT_EQ(helmet.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(body->Enabled()) << "it falls as a body of its own";
    EXPECT_EQ(helmet.Components().size(), components) << "falling made nothing new";
    // The push shows up as velocity only after a physics step.
    app.Step();
    EXPECT_GT(glm::length(body->Velocity()), 1.0f) << "pushed off the archer";
    EXPECT_EQ(archer.wear[0].mesh.Get(), &armour);
    // The armour has 1 health and would be lost if it took this hit. It stays because damage that
    // kills goes past the wear.
    archer.TakeDamage(100);
    EXPECT_EQ(archer.wear.size(), 1u) << "a lethal hit wears nothing";
    EXPECT_FALSE(archer.TakeDamage(1)) << "a dead unit takes no more damage";
}

TEST_F(BattleFixture, AMissingWearPieceIsDroppedWithoutTakingTheHit) {
    ArrowmanData& archer = AddArcher(*enemy, {15.0f, 0.0f, 0.0f}, 10);
    engine::GameObject& shield = engine::GameObject::Create("Shield");
    // The first entry gets no mesh, which makes it the missing piece. After the hit it is gone and
    // the shield has moved up to index 0.
    archer.wear.resize(2);
    archer.wear[1].mesh = &shield;
    archer.TakeDamage(1);
    ASSERT_EQ(archer.wear.size(), 1u);
    EXPECT_EQ(archer.wear[0].health, 2);
}

TEST_F(BattleFixture, AGodModeArcherDiesOnlyWhenItsFloorCollapses) {
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    // A box 1 high centred at y = -0.5 has its top at y = 0, where the archer stands. In z it
    // reaches from -2 to 2, so an archer at z = 8 is off it.
    floor.GetTransform().SetPosition({15.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>(engine::Vector3(4.0f, 1.0f, 4.0f));
    engine::Rigidbody& body = floor.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    ArrowmanData& archer = AddArcher(*enemy, {15.0f, 0.0f, 0.0f}, 1);
    // Survives the collapse, so the crew list goes from two to one and a wrong second removal
    // would show as zero.
    AddArcher(*enemy, {15.0f, 0.0f, 8.0f});  // off the floor
    archer.godMode = true;
    app.Step();
    StartBattle();
    ASSERT_EQ(archer.GetMan()->floor.Get(), &body);
    EXPECT_FALSE(archer.TakeDamage(5));
    app.Step();
    EXPECT_FALSE(archer.GetMan()->IsDeath());
    // Making the floor's body dynamic is what counts as its collapse. The archer dies on the next
    // step although nothing has hit it, god mode or not.
    body.SetIsKinematic(false);
    app.Step();
    EXPECT_TRUE(archer.GetMan()->IsDeath());
    EXPECT_EQ(enemy->mans->Arrowmans.size(), 1u);
    archer.GetMan()->Death({0.0f, -1.0f});
    EXPECT_EQ(enemy->mans->Arrowmans.size(), 1u) << "a second death changes nothing";
}

TEST_F(BattleFixture, ADeadArcherFadesToGrey) {
    ArrowmanData& archer = AddArcher(*enemy, {15.0f, 0.0f, 0.0f}, 1);
    auto& renderer = archer.GetGameObject().AddComponent<engine::MeshRenderer>();
    archer.GetMan()->renderers.emplace_back(&renderer);
    StartBattle();
    const engine::Color before = renderer.DrawColor();
    archer.TakeDamage(1);
    app.Step(3);
    EXPECT_NE(renderer.DrawColor(), before);
    EXPECT_GT(renderer.DrawDesaturation(), 0.0f);
    EXPECT_LT(renderer.DrawDesaturation(), 0.5f) << "it fades, it does not jump";
    app.StepSeconds(5.0f);
    EXPECT_EQ(renderer.DrawDesaturation(), 1.0f);
    EXPECT_EQ(renderer.DrawColor(), Kelmor_Game::Gameplay::DeadGrey);
}

}  // namespace
}  // namespace battletest
