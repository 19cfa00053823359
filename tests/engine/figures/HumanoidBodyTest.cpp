#include <gtest/gtest.h>

#include <string_view>

#include "engine/figures/HumanoidBody.h"
#include "engine/figures/PartCache.h"
#include "engine/figures/Parts.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestApp.h"

namespace {

using engine::Vector3;
using namespace engine::figures;

struct Figure {
    engine::GameObject* root = nullptr;
    HumanoidBones bones;
    HumanoidBody body;
};

Figure BuildFigure() {
    Figure figure;
    figure.root = &engine::GameObject::Create("Figure");
    figure.bones = BuildHumanoid(*figure.root, HumanoidLook{}, PartCache::SharedMaterial());
    engine::GameObject& head = Node(*figure.bones.head, "HeadCollider", {0.0f, 0.14f, 0.0f});
    figure.body = BuildHumanoidBody(*figure.root, figure.bones, HumanoidLook{}, head);
    return figure;
}

TEST(HumanoidBodyTest, BonesCarryTheNamesClipsAddress) {
    engine::TestApp app;
    const Figure figure = BuildFigure();
    const HumanoidBones& b = figure.bones;
    EXPECT_EQ(figure.root->GetTransform().GetChild(0), b.hips) << "the skeleton's root comes first";
    const std::pair<const engine::Transform*, std::string_view> cases[] = {
        {b.hips, bones::Hips},
        {b.spine, bones::Spine},
        {b.chest, bones::Chest},
        {b.neck, bones::Neck},
        {b.head, bones::Head},
        {b.upperArm[0], bones::UpperArm[0]},
        {b.lowerArm[1], bones::LowerArm[1]},
        {b.hand[0], bones::Hand[0]},
        {b.upperLeg[1], bones::UpperLeg[1]},
        {b.lowerLeg[0], bones::LowerLeg[0]},
        {b.foot[1], bones::Foot[1]},
    };
    for (const auto& [bone, name] : cases) {
        ASSERT_NE(bone, nullptr) << name;
        EXPECT_EQ(bone->Name(), name);
    }
}

TEST(HumanoidBodyTest, ALimpHumanoidFallsInOnePieceAndComesToRest) {
    engine::TestApp app;
    engine::GameObject::Create("Ground").AddComponent<engine::BoxCollider>(Vector3(40.0f, 1.0f, 40.0f),
                                                                           Vector3(0.0f, -0.5f, 0.0f));
    const Figure figure = BuildFigure();
    app.StepSeconds(0.5f);
    ASSERT_EQ(figure.body.bodies.size(), 11u);
    for (engine::Rigidbody* body : figure.body.bodies)
        EXPECT_TRUE(body->IsKinematic()) << "kinematic until limp";
    EXPECT_NEAR(figure.bones.hips->Position().y, HipHeight, 0.05f) << "standing";

    figure.body.ragdoll->SetLimp(true);
    for (engine::Rigidbody* body : figure.body.bodies) {
        EXPECT_FALSE(body->IsKinematic());
        body->AddForce(Vector3(3.0f, 2.0f, 0.0f) * body->Mass(), engine::ForceMode::Impulse);
    }
    app.StepSeconds(4.0f);
    const Vector3 hips = figure.bones.hips->Position();
    EXPECT_LT(hips.y, 0.5f) << "the body lies on the ground";
    EXPECT_GT(hips.y, 0.0f) << "and not under it";
    EXPECT_GT(hips.x, 0.3f) << "thrown the way it was pushed";
    ASSERT_EQ(figure.body.ragdoll->Joints().size(), figure.body.bodies.size() - 1);
    // A bare figure's knees settle about 2 cm open; a joint that lets go drifts much further.
    for (const auto& joint : figure.body.ragdoll->Joints()) {
        EXPECT_LT(glm::length(joint->WorldAnchor() - joint->ConnectedWorldAnchor()), 0.03f)
            << joint->Name() << " stays on " << joint->ConnectedBody()->Name();
    }
}

}  // namespace
