#include <gtest/gtest.h>

#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/DisplayArrows.h"
#include "game/Kelmor_Game/Gameplay/ManWeapon.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::DisplayArrows;
using Kelmor_Game::ManWeapon;
using Kelmor_Game::Gameplay::Arrow;

TEST_F(BattleFixture, BombsOfLowLevelArchersAreSmaller) {
    struct Case {
        int level;
        int bulletID;
        float scale;
    };
    // The levels sit at the edges of the bands: 1 to 3 give 0.5, 4 to 6 give 1 / 1.3, about 0.77,
    // and 7 gives full size. Bullet 0 keeps its size even at level 1.
    const Case cases[] = {{1, 1, 0.5f},        {3, 1, 0.5f}, {4, 1, 1.0f / 1.3f},
                          {6, 1, 1.0f / 1.3f}, {7, 1, 1.0f}, {1, 0, 1.0f}};
    auto& archer = AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    auto& other = AddArcher(*player, {-15.0f, 0.0f, 1.0f});
    StartBattle();
    ManWeapon& weapon = archer.GetGameObject().AddComponent<ManWeapon>();
    weapon.man = archer.GetMan();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        archer.level = c.level;
        // Taken anew for each case, so the scale set by one case is not carried into the next.
        Arrow* bomb = pool->GetArrow(0, 0);
        bomb->sender = archer.GetMan();
        weapon.ChangeBulletSize(*bomb, c.bulletID);
        EXPECT_NEAR(bomb->GetGameObject().GetTransform().LocalScale().x, c.scale, 1e-5f);
    }
    Arrow* notMine = pool->GetArrow(0, 0);
    // With the sender set to the other archer, the level of this weapon's man must not touch the
    // scale.
    notMine->sender = other.GetMan();
    weapon.ChangeBulletSize(*notMine, 1);
    EXPECT_FLOAT_EQ(notMine->GetGameObject().GetTransform().LocalScale().x, 1.0f) << "another archer's bomb";
}

TEST_F(BattleFixture, HeldArrowsShowWhileAimingAndSlideBackWithTheDraw) {
    auto& archer = AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
    engine::GameObject& held = engine::GameObject::Create("Held");
    engine::GameObject& shaft = engine::GameObject::Create("Shaft");
    shaft.GetTransform().SetParent(&held.GetTransform(), false);
    shaft.GetTransform().SetLocalPosition({0.1f, 0.0f, 0.0f});
    held.SetActive(false);
    DisplayArrows& display = archer.GetGameObject().AddComponent<DisplayArrows>();
    display.man = archer.GetMan();
    display.nextPosMax = 1.0f;
    display.arrows.emplace_back(&held);
    StartBattle();
    display.Init();
    player->Init();
    app.Press({600.0f, 600.0f});
    EXPECT_TRUE(held.ActiveSelf());
    EXPECT_NEAR(shaft.GetTransform().LocalPosition().x, 1.1f, 1e-4f) << "at rest it sits forward";
    const float full = player->FullDragPixels();
    app.Drag({600.0f - full / 2, 600.0f}, 5);
    EXPECT_NEAR(shaft.GetTransform().LocalPosition().x, 0.6f, 1e-3f) << "half drawn";
    app.Drag({600.0f - 2 * full, 600.0f}, 5);
    EXPECT_NEAR(shaft.GetTransform().LocalPosition().x, 0.1f, 1e-4f) << "fully drawn, back where it was made";
    app.Release();
    EXPECT_FALSE(held.ActiveSelf());
}

}  // namespace
}  // namespace battletest
