#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Colors.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestApp.h"
#include "game/Tools/ModelPartsRaycast.h"
#include "game/Tools/RaycastBoxGizmos.h"
#include "game/Tools/SetColliderScale.h"

namespace {

engine::GameObject& AddCube(engine::Transform& parent, engine::Vector3 at, int layer) {
    engine::GameObject& cube = engine::GameObject::Create("Part");
    cube.SetLayer(layer);
    cube.GetTransform().SetParent(&parent, false);
    cube.GetTransform().SetLocalPosition(at);
    cube.AddComponent<engine::BoxCollider>();
    return cube;
}

// A 3 x 3 block of cubes: the middle one is walled in on every side.
TEST(ModelPartsRaycast, OnlyThePartWalledInOnEverySideStaysOn) {
    engine::TestApp app;
    engine::GameObject& root = engine::GameObject::Create("Structure");
    root.GetTransform().SetPosition({3.0f, 0.0f, -2.0f});
    std::vector<engine::GameObject*> ring;
    engine::GameObject* middle = nullptr;
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            engine::GameObject& cube = AddCube(root.GetTransform(), {1.0f * x, 0.5f, 1.0f * z},
                                               ModelPartsRaycast::PartsLayer);
            (x == 0 && z == 0 ? middle : ring.emplace_back()) = &cube;
        }
    }
    // In the open, but on another layer: the rays pass it by.
    engine::GameObject& other = AddCube(root.GetTransform(), {5.0f, 0.5f, 5.0f}, 0);
    auto& tool = root.AddComponent<ModelPartsRaycast>();
    tool.partsParent = &root.GetTransform();
    app.Step();

    tool.Search();
    EXPECT_EQ(tool.raycastedParts.size(), ring.size());
    for (engine::GameObject* cube : ring) EXPECT_FALSE(cube->ActiveSelf());
    EXPECT_TRUE(middle->ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf());

    tool.InverseActive();
    for (engine::GameObject* cube : ring) EXPECT_TRUE(cube->ActiveSelf());
    EXPECT_FALSE(middle->ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
}

TEST(SetColliderScale, EveryBoxBelowGrowsByTheFactorOthersStay) {
    engine::TestApp app;
    engine::GameObject& root = engine::GameObject::Create("Structure");
    auto& own = root.AddComponent<engine::BoxCollider>(engine::Vector3(1.0f, 2.0f, 3.0f));
    auto& ball = root.AddComponent<engine::SphereCollider>(0.5f);
    engine::GameObject& child = AddCube(root.GetTransform(), {0.0f, 1.0f, 0.0f}, 0);
    child.SetActive(false);  // a part switched off by the search still scales
    auto& tool = root.AddComponent<SetColliderScale>();
    tool.scale = 1.5f;
    tool.SetScale();
    EXPECT_EQ(own.Size(), engine::Vector3(1.5f, 3.0f, 4.5f));
    EXPECT_EQ(child.GetComponent<engine::BoxCollider>()->Size(), engine::Vector3(1.5f));
    EXPECT_FLOAT_EQ(ball.Radius(), 0.5f);
}

TEST(RaycastBoxGizmos, APointTurnsAboutItsPivot) {
    struct Case {
        engine::Vector3 point;
        engine::Vector3 pivot;
        engine::Vector3 euler;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {{2, 0, 0}, {1, 0, 0}, {0, 90, 0}, {1, 0, -1}},
        {{1, 1, 1}, {1, 1, 1}, {30, 60, 90}, {1, 1, 1}},
        {{0, 2, 0}, {0, 1, 0}, {0, 0, 180}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 turned =
            RaycastBoxGizmos::RotatePointAroundPivot(c.point, c.pivot, engine::math::Euler(c.euler));
        EXPECT_NEAR(glm::length(turned - c.expected), 0.0f, 1e-5f) << c.euler.x << " " << c.euler.y;
    }
}

TEST(RaycastBoxGizmos, ABoxBackFaceMirrorsItsFrontAndASweepDrawsBothEndsJoined) {
    engine::TestApp app;
    const RaycastBoxGizmos::Box box({1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, engine::math::Identity());
    const auto corners = box.Corners();
    EXPECT_EQ(corners[0], engine::Vector3(0.0f, 2.0f, -3.0f));  // front top left
    EXPECT_EQ(corners[7], engine::Vector3(2.0f, -2.0f, 3.0f));  // back bottom right
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(corners[i].z, -3.0f);
    for (size_t i = 4; i < 8; ++i) EXPECT_FLOAT_EQ(corners[i].z, 3.0f);

    RaycastBoxGizmos::DrawBoxCastBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, engine::math::Identity(), {0, 0, 2}, 4.0f,
                                     engine::Colors::Red, 1.0f);
    app.Step();
    std::vector<engine::LineRenderer*> lines;
    engine::FindObjectsOfType(lines);
    EXPECT_EQ(lines.size(), 12u + 12u + 8u);
    float farthest = 0.0f;
    for (const engine::LineRenderer* line : lines)
        for (const engine::Vector3& p : line->Positions()) farthest = std::max(farthest, p.z);
    EXPECT_FLOAT_EQ(farthest, 4.5f) << "the end box stands 4 m along the sweep";
    app.StepSeconds(1.1f);
    lines.clear();
    engine::FindObjectsOfType(lines);
    EXPECT_TRUE(lines.empty()) << "gone after their duration";
}

}  // namespace
