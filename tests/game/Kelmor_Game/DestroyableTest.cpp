#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "tests/game/Kelmor_Game/BattleFixture.h"

namespace battletest {
namespace {

using Kelmor_Game::Destroyable;
using Kelmor_Game::DestroyableLayers;
using Kelmor_Game::Gameplay::ArrowmanData;

/// A structure in front of the enemy: `layers` rings of box pieces, `perLayer` each, the
/// outermost first; the pieces stand side by side along z, each layer 2.5 m nearer the enemy.
struct Structure : BattleFixture {
    Destroyable& Build(int layers, int perLayer, bool withFullMesh) {
        engine::GameObject& root = engine::GameObject::Create("Structure");
        root.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        structure = &root.AddComponent<Destroyable>();
        for (int l = 0; l < layers; ++l) {
            DestroyableLayers ring;
            for (int p = 0; p < perLayer; ++p) {
                engine::Rigidbody& body = AddPiece(root, {2.5f * static_cast<float>(l), 0.5f, 1.2f * static_cast<float>(p)});
                ring.rigidbodies.emplace_back(&body);
            }
            structure->layers.push_back(std::move(ring));
        }
        if (withFullMesh) {
            engine::GameObject& whole = engine::GameObject::Create("Whole");
            whole.GetTransform().SetParent(&root.GetTransform(), false);
            whole.SetActive(false);
            structure->fullMesh = &whole;
        }
        structure->OnDestroyLayer += [] { ++loosened; };
        structure->OnLastDestroyed += [] { ++finished; };
        loosened = 0;
        finished = 0;
        app.Step();
        return *structure;
    }
    engine::Rigidbody& AddPiece(engine::GameObject& root, engine::Vector3 local) {
        engine::GameObject& piece = engine::GameObject::Create("Piece");
        piece.SetLayer(22);
        piece.GetTransform().SetParent(&root.GetTransform(), false);
        piece.GetTransform().SetLocalPosition(local);
        piece.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f));
        structure->renderers.emplace_back(&piece.AddComponent<engine::MeshRenderer>());
        engine::Rigidbody& body = piece.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        return body;
    }
    /// Kinematic flags of every piece, layer by layer.
    std::vector<std::vector<bool>> Kinematic() const {
        std::vector<std::vector<bool>> out;
        for (const DestroyableLayers& ring : structure->layers) {
            out.emplace_back();
            for (const auto& body : ring.rigidbodies) out.back().push_back(!body || body->IsKinematic());
        }
        return out;
    }
    const engine::Vector3 blastAt{9.0f, 0.0f, 0.0f};
    Destroyable* structure = nullptr;
    static inline int loosened = 0;
    static inline int finished = 0;
};

TEST_F(Structure, BlastsLoosenLayersOutsideInOnceATurn) {
    Build(3, 2, false);
    using Rows = std::vector<std::vector<bool>>;

    structure->Demolish(blastAt, 2);
    EXPECT_EQ(Kinematic(), (Rows{{false, false}, {false, false}, {true, true}}));
    EXPECT_EQ(loosened, 4);
    EXPECT_EQ(finished, 0);

    structure->Demolish(blastAt, 2);
    EXPECT_EQ(Kinematic()[2], (std::vector<bool>{true, true})) << "one blast a turn";
    EXPECT_EQ(loosened, 4);

    level->NextTurn();
    structure->Demolish(blastAt, 2);
    EXPECT_EQ(Kinematic()[2], (std::vector<bool>{false, false}));
    EXPECT_EQ(loosened, 6);
    EXPECT_EQ(finished, 1);

    level->NextTurn();
    structure->Demolish(blastAt, 2);
    EXPECT_EQ(loosened, 6) << "nothing is left to blast";
    EXPECT_EQ(finished, 1);
}

TEST_F(Structure, ALoosenedPieceLeavesTheStructureFliesAndShrinksAway) {
    Build(1, 1, false);
    engine::Rigidbody* body = structure->layers[0].rigidbodies[0].Get();
    engine::GameObject& piece = body->GetGameObject();
    structure->Demolish(blastAt, 1);
    EXPECT_EQ(piece.Layer(), engine::LayerMask::NameToLayer("Enemie"));
    EXPECT_EQ(piece.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(piece.GetComponent<engine::MeshRenderer>()->castShadows);
    app.StepSeconds(0.1f);
    EXPECT_GT(body->Velocity().x, 0.0f) << "thrown away from the blast";

    app.StepSeconds(4.5f);
    EXPECT_EQ(piece.GetTransform().LocalScale(), engine::Vector3(1.0f)) << "it lies for 5 s first";
    app.StepSeconds(5.5f);  // the longest shrink is 5 s
    EXPECT_FALSE(piece.ActiveSelf());
    EXPECT_NEAR(piece.GetTransform().LocalScale().x, Destroyable::ShrunkScale, 1e-6f);
}

TEST_F(Structure, AMissingPieceIsSkippedButStillCounted) {
    Build(2, 2, false);
    engine::Destroy(structure->layers[0].rigidbodies[0]->GetGameObject());
    app.Step();
    structure->Demolish(blastAt, 1);
    EXPECT_EQ(loosened, 2);
    EXPECT_EQ(Kinematic(), (std::vector<std::vector<bool>>{{true, false}, {true, true}}));
}

TEST_F(Structure, TheIntactModelShowsUntilTheFirstBlast) {
    struct Case {
        bool fullMesh;
        bool piecesBefore;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.fullMesh);
        Destroyable& built = Build(1, 2, c.fullMesh);
        EXPECT_EQ(built.isRendererOn, c.piecesBefore);
        for (const auto& renderer : built.renderers) EXPECT_EQ(renderer->Enabled(), c.piecesBefore);
        if (c.fullMesh) {
            EXPECT_TRUE(built.fullMesh->ActiveSelf());
        }
        built.Demolish(blastAt, 1);
        EXPECT_TRUE(built.isRendererOn);
        for (const auto& renderer : built.renderers) EXPECT_TRUE(renderer->Enabled());
        if (c.fullMesh) {
            EXPECT_FALSE(built.fullMesh->ActiveSelf());
        }
    }
}

TEST_F(Structure, DecorationsGoAtTheFirstBlast) {
    Build(2, 1, false);
    engine::GameObject& flag = engine::GameObject::Create("Flag");
    structure->toDestroy.emplace_back(&flag);
    structure->Demolish(blastAt, 1);
    EXPECT_FALSE(flag.ActiveSelf());
}

TEST_F(Structure, AnArcherOnALoosenedPieceFallsWithIt) {
    Build(2, 1, false);
    // The outer piece at x 10 and the inner at x 12.5; one archer on each.
    ArrowmanData& outer = AddArcher(*enemy, {10.0f, 1.0f, 0.0f});
    ArrowmanData& inner = AddArcher(*enemy, {12.5f, 1.0f, 0.0f});
    AddArcher(*player, {-15.0f, 0.0f, 0.0f});
    StartBattle();
    ASSERT_EQ(outer.man->floor.Get(), structure->layers[0].rigidbodies[0].Get());
    structure->Demolish(blastAt, 1);
    app.Step();
    EXPECT_TRUE(outer.man->IsDeath());
    EXPECT_FALSE(inner.man->IsDeath()) << "the inner layer still stands";
}

}  // namespace
}  // namespace battletest
