#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Kelmor_Game/MassiveObject.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/LevelSettings.h"
#include "game/Scenes/StructureTemplate.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace {

using Kelmor_Game::Destroyable;
using Template::Managers::GameManager;

/// The layer of `structure` that holds `body`, or -1.
int LayerOf(const Destroyable& structure, const engine::Rigidbody* body) {
    for (size_t l = 0; l < structure.layers.size(); ++l) {
        const auto& bodies = structure.layers[l].rigidbodies;
        if (std::any_of(bodies.begin(), bodies.end(), [body](const auto& each) { return each.Get() == body; }))
            return static_cast<int>(l);
    }
    return -1;
}

class StructureLevels : public ::testing::Test {
protected:
    StructureLevels() { Scenes::GameScenes::RegisterAll(); }
    engine::TestApp app;
};

// The walled levels: the wall's archers stand on its walk, the tower's on its top, which are
// the last layers to go; each blast takes one layer and the archers fall with theirs.
TEST_F(StructureLevels, ArchersOnAStructureStandOnItsInnerLayerAndFallWithIt) {
    struct Case {
        const char* level;
        size_t layers;
        int archersLayer;
    };
    for (const Case c : {Case{"Level21", 2, -1}, Case{"Level22", 3, 1}, Case{"Level23", 4, 3}}) {
        SCOPED_TRACE(c.level);
        engine::DataProblems problems;
        const Scenes::LevelSettings settings = Scenes::LevelSettings::Load(c.level, problems);
        ASSERT_TRUE(app.Load(c.level));
        app.Step(2);
        GameManager::CurrentLevel()->InitMans();
        app.Step();
        auto* structure = engine::FindObjectOfType<Destroyable>();
        ASSERT_NE(structure, nullptr);
        ASSERT_EQ(structure->layers.size(), c.layers);
        EXPECT_TRUE(structure->fullMesh->ActiveSelf());
        EXPECT_FALSE(structure->isRendererOn);
        for (const auto& ring : structure->layers) {
            for (const auto& body : ring.rigidbodies) {
                EXPECT_TRUE(body->IsKinematic());
                EXPECT_EQ(body->GetGameObject().Layer(), Scenes::StructureTemplate::PartsLayer);
                EXPECT_NE(body->GetComponent<engine::BoxCollider>(), nullptr);
            }
        }
        const auto& crew = GameManager::CurrentLevel()->Enemy()->GetMans()->Arrowmans;
        const size_t onStructure = settings.structures.front().archers.size();
        ASSERT_EQ(crew.size(), settings.battle.enemyCrew.size() + onStructure);
        std::vector<Kelmor_Game::Gameplay::Arrowman*> standing;
        for (size_t i = settings.battle.enemyCrew.size(); i < crew.size(); ++i) standing.push_back(crew[i].Get());
        for (auto* man : standing) EXPECT_EQ(LayerOf(*structure, man->floor.Get()), c.archersLayer);
        for (int blast = 0; blast < static_cast<int>(c.layers); ++blast) {
            structure->Demolish(structure->GetTransform().Position(), 1);
            structure->ResetBoom();
            app.Step();
            for (auto* man : standing) EXPECT_EQ(man->IsDeath(), blast >= c.archersLayer) << "blast " << blast;
        }
        EXPECT_FALSE(structure->fullMesh->ActiveSelf());
    }
}

TEST_F(StructureLevels, HeavyPiecesCarryTheCrushMarker) {
    ASSERT_TRUE(app.Load("Level22"));
    app.Step();
    engine::DataProblems problems;
    const Scenes::LevelSettings settings = Scenes::LevelSettings::Load("Level22", problems);
    const auto* structure = engine::FindObjectOfType<Destroyable>();
    ASSERT_NE(structure, nullptr);
    for (size_t l = 0; l < settings.structures[0].layers.size(); ++l) {
        const auto& pieces = settings.structures[0].layers[l].pieces;
        for (size_t p = 0; p < pieces.size(); ++p) {
            const engine::Rigidbody* body = structure->layers[l].rigidbodies[p].Get();
            EXPECT_EQ(body->GetComponent<Kelmor_Game::MassiveObject>() != nullptr, pieces[p].massive);
            EXPECT_EQ(body->GetComponent<engine::BoxCollider>()->Size(), pieces[p].size);
        }
    }
}

}  // namespace
