#include <gtest/gtest.h>

#include "engine/anim/Outline.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

namespace {

using engine::Vector3;

TEST(OutlineTest, ShellIsTheMeshGrownOutwardAndTurnedInsideOut) {
    const engine::Mesh box = engine::Primitives::Box(Vector3(1.0f));
    const engine::Mesh shell = engine::Outline::MakeShell(box, 0.1f);
    ASSERT_EQ(shell.VertexCount(), box.VertexCount());
    ASSERT_EQ(shell.TriangleCount(), box.TriangleCount());
    // A unit box reaches 0.5 from its centre, so a width of 0.1 puts each coordinate at 0.6.
    // Corners move along all three axes, not just along one face's normal.
    for (const engine::Vertex& v : shell.Vertices()) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(std::abs(v.position[axis]), 0.6f, 1e-4f) << "each side moves out by the full width";
        }
    }
    // Copies of one corner land on one point, so the rim has no cracks along the edges.
    const auto& i = shell.Indices();
    // Each shell triangle is compared with the normal of the box triangle at the same place in the
    // index list, so the shell has to keep the triangle order. A negative dot product means the
    // winding is reversed, which leaves the inner sides facing the viewer.
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vector3 a = shell.Vertices()[i[t]].position;
        const Vector3 b = shell.Vertices()[i[t + 1]].position;
        const Vector3 c = shell.Vertices()[i[t + 2]].position;
        const Vector3 source = box.Vertices()[box.Indices()[t]].normal;
        EXPECT_LT(glm::dot(glm::cross(b - a, c - a), source), 0.0f) << "faces wound the other way round";
    }
}

TEST(OutlineTest, RimShowsWhileEnabledAndGoesWithItsObject) {
    engine::TestApp app;
    engine::GameObject& region = engine::GameObject::Create("Region");
    region.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Primitives::Sphere()),
                                              std::make_shared<engine::Material>());
    auto& outline = region.AddComponent<engine::Outline>();
    // The shell exists as soon as the component is added, before any step.
    ASSERT_NE(outline.Shell(), nullptr);
    EXPECT_TRUE(outline.Shell()->ActiveSelf());
    EXPECT_TRUE(outline.Shell()->GetTransform().IsChildOf(region.GetTransform()));
    const auto* rim = outline.Shell()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->SharedMaterial()->shading, engine::Shading::Unlit);
    EXPECT_FALSE(rim->castShadows);

    outline.SetEnabled(false);
    EXPECT_FALSE(outline.Shell()->ActiveSelf());
    // Changed while the outline is off; Refresh then carries the new colour to the rim's material.
    outline.color = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    outline.SetEnabled(true);
    outline.Refresh();
    EXPECT_TRUE(outline.Shell()->ActiveSelf());
    EXPECT_EQ(outline.Shell()->GetComponent<engine::MeshRenderer>()->SharedMaterial()->color, outline.color);

    // A handle turns false once its object is destroyed, which a raw pointer could not show. Just
    // the region is destroyed here, so the shell has to go with it.
    engine::Handle<engine::GameObject> shell = outline.Shell();
    engine::Destroy(region);
    app.Step();
    EXPECT_FALSE(shell);
}

TEST(OutlineTest, WithoutAMeshNothingIsMade) {
    engine::LogCapture log;  // misuses on purpose
    engine::TestApp app;
    auto& outline = engine::GameObject::Create("Empty").AddComponent<engine::Outline>();
    EXPECT_EQ(outline.Shell(), nullptr);
    EXPECT_TRUE(log.MisuseReported("Outline"));
}

}  // namespace
