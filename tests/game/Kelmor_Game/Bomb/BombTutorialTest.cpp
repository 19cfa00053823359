#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Kelmor_Game/Bomb/BombTutorialAdd.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Destroyable;
using Kelmor_Game::DestroyableLayers;
using Kelmor_Game::Bomb::BombAdder;
using Kelmor_Game::Bomb::BombTutorialAdd;

TEST_F(BattleFixture, TheTutorialKeepsABombAtHandAndTheEnemyImmortalUntilTheWallIsBlasted) {
    BombAdder& bombs = manager->GetGameObject().AddComponent<BombAdder>();
    bombs.Init();
    auto& guarded = AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
    AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    auto& structure = wall.AddComponent<Destroyable>();
    engine::GameObject& piece = engine::GameObject::Create("Piece");
    piece.GetTransform().SetParent(&wall.GetTransform(), false);
    piece.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f));
    auto& body = piece.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    structure.layers.push_back(DestroyableLayers{{&body}});
    engine::GameObject::Create("Tutorial").AddComponent<BombTutorialAdd>().build = &structure;
    app.Step();
    StartBattle();
    EXPECT_EQ(BombAdder::BombsCount(), 1) << "a bomb from the start";
    EXPECT_TRUE(guarded.godMode);

    bombs.RemoveBullet();
    level->NextTurn();
    EXPECT_EQ(BombAdder::BombsCount(), 1) << "given again at the change of turn";
    level->NextTurn();
    EXPECT_EQ(BombAdder::BombsCount(), 1) << "but never a second";

    structure.Demolish({0.0f, 0.0f, 0.0f}, 1);
    EXPECT_TRUE(guarded.godMode) << "mortal only from the next turn";
    level->NextTurn();
    EXPECT_FALSE(guarded.godMode);
}

}  // namespace
}  // namespace battletest
