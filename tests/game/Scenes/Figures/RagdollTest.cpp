#include <gtest/gtest.h>

#include "engine/physics/BallJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestApp.h"
#include "game/Scenes/Figures/ArcherFigure.h"

namespace {

using engine::Vector3;

TEST(RagdollTest, AKilledArcherFallsInOnePieceAndComesToRest) {
    engine::TestApp app;
    engine::GameObject::Create("Ground").AddComponent<engine::BoxCollider>(Vector3(40.0f, 1.0f, 40.0f),
                                                                           Vector3(0.0f, -0.5f, 0.0f));
    Scenes::Figures::ArcherParts archer =
        Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Enemy, 5});
    app.StepSeconds(0.5f);
    for (engine::Rigidbody* body : archer.body.bodies)
        EXPECT_TRUE(body->IsKinematic()) << "kinematic while alive";

    archer.animator->SetEnabled(false);
    archer.body.ragdoll->SetLimp(true);
    for (engine::Rigidbody* body : archer.body.bodies) {
        body->AddForce(Vector3(3.0f, 2.0f, 0.0f) * body->Mass(), engine::ForceMode::Impulse);
    }
    app.StepSeconds(4.0f);
    const Vector3 hips = archer.bones.hips->Position();
    EXPECT_LT(hips.y, 0.5f) << "the body lies on the ground";
    EXPECT_GT(hips.y, 0.0f) << "and not under it";
    EXPECT_GT(hips.x, 0.3f) << "thrown the way it was pushed";
    ASSERT_EQ(archer.body.ragdoll->Joints().size(), archer.body.bodies.size() - 1);
    for (const auto& joint : archer.body.ragdoll->Joints()) {
        EXPECT_LT(glm::length(joint->WorldAnchor() - joint->ConnectedWorldAnchor()), 0.02f)
            << joint->Name() << " stays on " << joint->ConnectedBody()->Name();
    }
}

}  // namespace
