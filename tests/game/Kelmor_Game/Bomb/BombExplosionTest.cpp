#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Kelmor_Game/Bomb/BombExplosion.h"
#include "game/Kelmor_Game/Bomb/DeadAnimal.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Destroyable;
using Kelmor_Game::DestroyableLayers;
using Kelmor_Game::Bomb::BombExplosion;
using Kelmor_Game::Gameplay::ArrowmanData;

/// A charge without a carrier (so it blasts the enemy crew) placed at `at`.
struct Blast : BattleFixture {
    BombExplosion& Charge(engine::Vector3 at) {
        engine::GameObject& object = engine::GameObject::Create("Charge");
        object.GetTransform().SetPosition(at);
        BombExplosion& charge = object.AddComponent<BombExplosion>();
        charge.enemyOptions = {3.0f, 1.0f, 10.0f};
        charge.playerOptions = {3.0f, 1.0f, 10.0f};
        return charge;
    }
    /// A free bone on the archer, so the push of its death can be read off its velocity.
    engine::Rigidbody& AddBone(ArrowmanData& archer) {
        engine::GameObject& bone = engine::GameObject::Create("Bone");
        bone.GetTransform().SetParent(&archer.GetGameObject().GetTransform(), false);
        bone.GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
        bone.AddComponent<engine::BoxCollider>(engine::Vector3(0.2f));
        auto& body = bone.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        archer.GetMan()->bones.emplace_back(&body);
        return body;
    }
};

TEST_F(Blast, OnlyALethalBlastTouchesAnArcher) {
    struct Case {
        int health;
        bool dies;
    };
    const Case cases[] = {{5, true}, {6, false}};
    std::vector<ArrowmanData*> archers;
    for (const Case& c : cases)
        archers.push_back(
            &AddArcher(*enemy, {15.0f, 0.0f, static_cast<float>(archers.size()) * 4.0f}, c.health));
    StartBattle();
    for (size_t i = 0; i < archers.size(); ++i) {
        SCOPED_TRACE(cases[i].health);
        const engine::Vector3 feet = archers[i]->GetGameObject().GetTransform().Position();
        BombExplosion& charge = Charge(feet + engine::Vector3(0.5f, 0.0f, 0.0f));
        EXPECT_FLOAT_EQ(BombExplosion::Damage(charge.enemyOptions, 0.5f), 5.0f);
        charge.MansExplosion(*enemy->mans, charge.enemyOptions);
        EXPECT_EQ(archers[i]->GetMan()->IsDeath(), cases[i].dies);
        if (!cases[i].dies) {
            EXPECT_EQ(archers[i]->Health(), cases[i].health) << "an untouched archer";
        }
    }
    EXPECT_EQ(BombExplosion::Damage({3.0f, 1.0f, 10.0f}, 1.5f), 0.0f) << "outside the radius";
}

TEST_F(Blast, TheDeadAreThrownAwayFromTheEnemyOnTheEnemySideAndBackOnThePlayers) {
    gameData->enventDeathForce = {30.0f, -30.0f, 0.0f};
    auto& mine = AddArcher(*player, {-15.0f, 0.0f, 0.0f}, 1);
    auto& theirs = AddArcher(*enemy, {15.0f, 0.0f, 0.0f}, 1);
    engine::Rigidbody& myBone = AddBone(mine);
    engine::Rigidbody& theirBone = AddBone(theirs);
    StartBattle();
    Charge({-15.0f, 0.0f, 0.0f}).MansExplosion(*player->mans, {3.0f, 1.0f, 10.0f});
    Charge({15.0f, 0.0f, 0.0f}).MansExplosion(*enemy->mans, {3.0f, 1.0f, 10.0f});
    ASSERT_TRUE(mine.GetMan()->IsDeath());
    ASSERT_TRUE(theirs.GetMan()->IsDeath());
    EXPECT_LT(myBone.Velocity().x, 0.0f);
    EXPECT_GT(myBone.Velocity().y, 0.0f);
    EXPECT_GT(theirBone.Velocity().x, 0.0f);
    EXPECT_LT(theirBone.Velocity().y, 0.0f);
}

TEST_F(Blast, TwoPiecesOfOneStructureInTheBlastLoosenItsLayersOnce) {
    AddArcher(*enemy, {20.0f, 0.0f, 0.0f});
    engine::GameObject& root = engine::GameObject::Create("Structure");
    root.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& structure = root.AddComponent<Destroyable>();
    for (int l = 0; l < 3; ++l) {
        engine::GameObject& ring = engine::GameObject::Create("Layer");
        ring.GetTransform().SetParent(&root.GetTransform(), false);
        DestroyableLayers layer;
        for (int p = 0; p < 2; ++p) {
            engine::GameObject& piece = engine::GameObject::Create("Piece");
            piece.GetTransform().SetParent(&ring.GetTransform(), false);
            piece.GetTransform().SetLocalPosition(
                {1.1f * static_cast<float>(l), 0.5f, 1.1f * static_cast<float>(p)});
            piece.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f));
            auto& body = piece.AddComponent<engine::Rigidbody>();
            body.SetIsKinematic(true);
            layer.rigidbodies.emplace_back(&body);
        }
        structure.layers.push_back(std::move(layer));
    }
    static int loosened = 0;
    loosened = 0;
    structure.OnDestroyLayer += [] { ++loosened; };
    StartBattle();
    BombExplosion& charge = Charge({9.0f, 1.0f, 0.5f});
    charge.layersDamage = 2;
    charge.Explosion();
    EXPECT_EQ(structure.layer, 2);
    EXPECT_EQ(loosened, 4) << "both pieces of the two outer layers, each once";
}

TEST_F(Blast, ABlastNearACarcassLetsItFallLimp) {
    AddArcher(*enemy, {20.0f, 0.0f, 0.0f});
    engine::GameObject& root = engine::GameObject::Create("Carcass");
    root.GetTransform().SetPosition({8.0f, 0.4f, 0.0f});
    auto& carcass = root.AddComponent<Kelmor_Game::Bomb::DeadAnimal>();
    root.AddComponent<engine::BoxCollider>(engine::Vector3(1.8f, 0.7f, 0.8f));
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    engine::GameObject& leg = engine::GameObject::Create("Leg");
    leg.GetTransform().SetParent(&root.GetTransform(), false);
    leg.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.7f});
    auto& legCollider = leg.AddComponent<engine::BoxCollider>(engine::Vector3(0.2f, 0.2f, 0.8f));
    legCollider.SetEnabled(false);
    auto& legBody = leg.AddComponent<engine::Rigidbody>();
    legBody.SetIsKinematic(true);
    carcass.bones = {&body, &legBody};
    carcass.colliders = {&legCollider};
    StartBattle();
    Charge({8.5f, 1.5f, 0.0f}).Explosion();
    EXPECT_TRUE(carcass.isActived);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_FALSE(legBody.IsKinematic());
    EXPECT_TRUE(legCollider.Enabled());
}

}  // namespace
}  // namespace battletest
