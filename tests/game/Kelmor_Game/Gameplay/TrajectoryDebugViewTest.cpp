/*
 * Checks that the trajectory debug view and the two drawers it controls are shown or hidden
 * together, first as startShown asks and then the other way round after a press of the view's key.
 * The fixture puts one archer on each side and starts a battle; Build then adds a drawer to each
 * bastion and hands both to the view. startShown is static, so it is set before Build and put back
 * to false when the fixture goes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDebugView.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawEnemyEditor.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawPlayerEditor.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::TrajectoryDebugView;

/// The two drawers on the bastions and the view that switches them, as a level has them.
struct DebugView : BattleFixture {
    DebugView() {
        AddArcher(*player, {-15.0f, 0.0f, 0.0f});
        AddArcher(*enemy, {15.0f, 0.0f, 0.0f});
        StartBattle();
    }
    ~DebugView() override { TrajectoryDebugView::startShown = false; }
    TrajectoryDebugView& Build() {
        auto& playerDrawer = player->GetGameObject().AddComponent<Kelmor_Game::TrajectoryDrawPlayerEditor>();
        playerDrawer.playerBastion = player;
        playerDrawer.trajectory = player->trajectory;
        auto& enemyDrawer = enemy->GetGameObject().AddComponent<Kelmor_Game::TrajectoryDrawEnemyEditor>();
        enemyDrawer.enemyBastion = enemy;
        enemyDrawer.trajectory = enemy->trajectory;
        auto& view = engine::GameObject::Create("Trajectory Debug View").AddComponent<TrajectoryDebugView>();
        view.player = &playerDrawer;
        view.enemy = &enemyDrawer;
        return view;
    }
    static bool SpheresShown() {
        // A missing row counts as hidden, so the check also holds when no spheres have been laid.
        const engine::GameObject* row = engine::GameObject::Find("Trajectory Spheres");
        return row && row->ActiveInHierarchy();
    }
};

TEST_F(DebugView, StartsAsTheCommandLineAsksAndTheKeySwitchesIt) {
    for (const bool startShown : {false, true}) {
        SCOPED_TRACE(startShown ? "started with --debug-view" : "started without it");
        TrajectoryDebugView::startShown = startShown;
        TrajectoryDebugView& view = Build();
        app.Step(2);
        EXPECT_EQ(view.Visible(), startShown);
        EXPECT_EQ(view.player->Enabled(), startShown);
        EXPECT_EQ(view.enemy->Enabled(), startShown);
        EXPECT_EQ(SpheresShown(), startShown) << "the drawers lay their spheres in the scene";
        // Down and up each get a step of their own, so the view sees one full press and switches
        // once.
        engine::VirtualInput::KeyDown(TrajectoryDebugView::Key);
        app.Step();
        engine::VirtualInput::KeyUp(TrajectoryDebugView::Key);
        app.Step();
        EXPECT_EQ(view.Visible(), !startShown);
        EXPECT_EQ(SpheresShown(), !startShown);
        // Both passes share one scene, so the first pass must leave no view behind to answer the
        // key in the second. The drawers are destroyed as components, because their objects are
        // the bastions themselves.
        for (engine::Behaviour* made : {static_cast<engine::Behaviour*>(view.player.Get()),
                                        static_cast<engine::Behaviour*>(view.enemy.Get())})
            engine::Destroy(*made);
        engine::Destroy(view.GetGameObject());
        app.Step();
    }
}

}  // namespace
}  // namespace battletest
