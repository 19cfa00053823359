#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Kelmor_Game/MassiveObject.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Gameplay::ArrowmanData;

struct Crush : BattleFixture {
    /// An archer of `bastion` at `at` whose trigger reaches a little past its body, as the
    /// shipped archers' does.
    ArrowmanData& AddTouchableArcher(Kelmor_Game::Gameplay::Bastion& bastion, engine::Vector3 at) {
        ArrowmanData& data = AddArcher(bastion, at);
        data.GetGameObject()
            .AddComponent<engine::BoxCollider>(engine::Vector3(1.2f, 2.4f, 1.2f), engine::Vector3(0.0f, 1.2f, 0.0f))
            .SetIsTrigger(true);
        return data;
    }
    /// A 1 m box centred at `at`, heavy or not, falling or held still.
    void AddBox(engine::Vector3 at, bool massive, bool falling) {
        engine::GameObject& box = engine::GameObject::Create("Block");
        box.GetTransform().SetPosition(at);
        box.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f));
        box.AddComponent<engine::Rigidbody>().SetIsKinematic(!falling);
        if (massive) box.AddComponent<Kelmor_Game::MassiveObject>();
    }
};

TEST_F(Crush, OnlyAFallingHeavyObjectCrushesAnEnemyArcher) {
    struct Case {
        const char* what;
        bool enemy;
        bool massive;
        bool falling;
        bool dies;
    };
    const Case cases[] = {
        {"a heavy block falls on an enemy", true, true, true, true},
        {"a heavy block rests on an enemy", true, true, false, false},
        {"a light block falls on an enemy", true, false, true, false},
        {"a heavy block falls on the player's archer", false, true, true, false},
    };
    // Each case stands apart along z; the player's archer stands on the player's side.
    std::vector<ArrowmanData*> archers;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float z = 4.0f * static_cast<float>(i);
        const engine::Vector3 at{cases[i].enemy ? 15.0f : -15.0f, 0.0f, z};
        archers.push_back(&AddTouchableArcher(cases[i].enemy ? static_cast<Kelmor_Game::Gameplay::Bastion&>(*enemy)
                                                             : *player,
                                              at));
    }
    AddArcher(*player, {-15.0f, 0.0f, -4.0f});  // keeps the battle going if the player's falls
    StartBattle();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const engine::Vector3 feet = archers[i]->GetGameObject().GetTransform().Position();
        // The resting block already overlaps the trigger; the falling ones drop into it.
        AddBox(feet + engine::Vector3(0.0f, cases[i].falling ? 4.0f : 2.0f, 0.0f), cases[i].massive,
               cases[i].falling);
    }
    app.StepSeconds(1.5f);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(archers[i]->man->IsDeath(), cases[i].dies) << cases[i].what;
}

}  // namespace
}  // namespace battletest
