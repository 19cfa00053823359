#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestApp.h"

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

namespace {

class CullingTest : public ::testing::Test {
protected:
    CullingTest() {
        GameObject& eye = GameObject::Create("eye");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 100.0f;
        // Headless frames skip planning; these tests check the plan itself.
        engine::Renderer::Get().State().planWithoutDrawing = true;
    }

    engine::MeshRenderer& Box(const Vector3& position, int layer = 0) {
        GameObject& object = GameObject::Create("box");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::MeshRenderer>(box, material);
    }

    // Returns a reference to the renderer's own statistics, so read the values before stepping
    // again if the old ones are needed.
    const engine::RenderStats& StepAndStats() {
        app.Step();
        return engine::Renderer::Get().Stats();
    }

    engine::TestApp app;
    Camera* camera = nullptr;
    std::shared_ptr<const engine::Mesh> box = std::make_shared<engine::Mesh>(engine::Primitives::Box());
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
};

}  // namespace

TEST_F(CullingTest, OnlyBoxesInsideTheViewAreDrawn) {
    // With 60 degrees of vertical view, the half height at distance 10 is 10 * tan(30) = 5.77, and
    // the half width is 5.77 * 540 / 960 = 3.25. Boxes reach half a unit to each side, so one at x
    // = -3.3 extends to -2.8 and pokes in. One at z = 100.4 starts at 99.9, before the far plane,
    // while one at 101 starts at 100.5.
    const struct {
        const char* where;
        Vector3 position;
        bool seen;
    } cases[] = {
        {"straight ahead", {0.0f, 0.0f, 10.0f}, true},
        {"behind", {0.0f, 0.0f, -10.0f}, false},
        {"far left, outside the portrait width", {-12.0f, 0.0f, 10.0f}, false},
        {"poking in from the left edge", {-3.3f, 0.0f, 10.0f}, true},
        {"above the view", {0.0f, 20.0f, 10.0f}, false},
        {"beyond the far plane", {0.0f, 0.0f, 101.0f}, false},
        {"straddling the far plane", {0.0f, 0.0f, 100.4f}, true},
        {"before the near plane", {0.0f, 0.0f, -0.6f}, false},
    };
    for (const auto& c : cases) {
        GameObject& object = Box(c.position).GetGameObject();
        const engine::RenderStats& stats = StepAndStats();
        EXPECT_EQ(stats.meshesDrawn, c.seen ? 1 : 0) << c.where;
        EXPECT_EQ(stats.meshesCulled, c.seen ? 0 : 1) << c.where;
        // Takes the box out of the scene so that the next case counts only its own.
        object.SetActive(false);
    }
}

TEST_F(CullingTest, FollowsTheCameraAndItsLayerMask) {
    Box({0.0f, 0.0f, 10.0f});
    Box({0.0f, 0.0f, 10.0f}, 5);
    EXPECT_EQ(StepAndStats().meshesDrawn, 2);

    // Clears bit 5 and leaves the others set, so only the box on layer 5 drops out.
    camera->cullingMask = ~(1u << 5);
    EXPECT_EQ(StepAndStats().meshesDrawn, 1) << "a layer left out of the mask is not drawn";

    camera->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    const engine::RenderStats& turned = StepAndStats();
    EXPECT_EQ(turned.meshesDrawn, 0) << "turned away, the camera sees nothing";
    // One and not two: the box on the masked layer is left out before culling and is not counted
    // as culled.
    EXPECT_EQ(turned.meshesCulled, 1);
}

TEST_F(CullingTest, BlendShapeTargetsKeepAMeshVisible) {
    // A shape that only reaches into view when blended must not be culled away.
    engine::Mesh reaching = engine::Primitives::Box();
    std::vector<engine::Vertex> moved = reaching.Vertices();
    for (engine::Vertex& vertex : moved) vertex.position.x += 30.0f;
    // The target is a copy, so moving its vertices leaves the base shape where it was.
    engine::Mesh target = reaching;
    target.UpdateVertices(moved);
    reaching.AddBlendShapeFrom("reach", target);
    // The unblended box sits far outside the view at x = -30. Fully blended it moves by +30 to x =
    // 0, straight ahead, so bounds taken from the base shape alone would lose it.
    engine::MeshRenderer& renderer = Box({-30.0f, 0.0f, 10.0f});
    renderer.SetSharedMesh(std::make_shared<engine::Mesh>(reaching));
    renderer.SetBlendShapeWeight(0, 100.0f);
    EXPECT_EQ(StepAndStats().meshesDrawn, 1);
}

TEST_F(CullingTest, CamerasDrawInOrderAndATextureCameraOnlyWhenAsked) {
    GameObject& other = GameObject::Create("texture eye");
    auto& filming = other.AddComponent<Camera>();
    filming.targetTexture = std::make_shared<engine::RenderTexture>(64, 64);
    EXPECT_EQ(StepAndStats().cameras, 2) << "an enabled camera draws every frame";

    filming.SetEnabled(false);
    EXPECT_EQ(StepAndStats().cameras, 1);
    // Only asks for a drawing; it is counted in the frame that the next step draws.
    filming.Render();
    EXPECT_EQ(StepAndStats().cameras, 2) << "Render() draws a disabled camera once";
    EXPECT_EQ(StepAndStats().cameras, 1) << "... and only once";
}

TEST_F(CullingTest, OnlyCastersWhoseShadowCanReachTheViewFillTheShadowMap) {
    GameObject& sun = GameObject::Create("sun");
    sun.AddComponent<engine::Light>();
    engine::MeshRenderer& inView = Box({0.0f, 0.0f, 10.0f});
    // At z = 20 the view is about 6.5 wide to each side, so this box is well outside it. Light
    // going right and 20 degrees down covers the 18.5 units to the view's edge while falling 18.5
    // * tan(20) = 6.7, which is still within the half height of 11.5.
    engine::MeshRenderer& leftOfView = Box({-25.0f, 0.0f, 20.0f});
    const struct {
        const char* light;
        float yaw;
        int casters;
    } cases[] = {
        {"towards the view: the left box's shadow falls into it", 90.0f, 2},
        {"away from the view: the left box's shadow falls outside", -90.0f, 1},
    };
    for (const auto& c : cases) {
        sun.GetTransform().SetEulerAngles({20.0f, c.yaw, 0.0f});
        EXPECT_EQ(StepAndStats().shadowCasters, c.casters) << c.light;
    }
    EXPECT_EQ(engine::Renderer::Get().Stats().meshesDrawn, 1)
        << "the left box itself stays out of the picture";

    // The sun still has the last case's yaw of -90, so the left box casts nothing into the view
    // and this box was the only caster left.
    inView.castShadows = false;
    EXPECT_EQ(StepAndStats().shadowCasters, 0) << "a renderer can be kept out of the shadow map";
    // With the left box out and the middle one casting again, only the shadow distance can bring
    // the count to 0.
    leftOfView.castShadows = false;
    engine::QualitySettings::SetShadowDistance(0.0f);
    inView.castShadows = true;
    EXPECT_EQ(StepAndStats().shadowCasters, 0) << "no shadows at a shadow distance of 0";
}

TEST_F(CullingTest, HeadlessFramesPlanNothingWhileCamerasStillConvert) {
    // Undoes the fixture's setting to get the usual headless behaviour.
    engine::Renderer::Get().State().planWithoutDrawing = false;
    Box({0.0f, 0.0f, 10.0f});
    const engine::RenderStats& stats = StepAndStats();
    EXPECT_EQ(stats.cameras, 0);
    EXPECT_EQ(stats.meshesDrawn + stats.meshesCulled, 0) << "no view was culled";
    // The conversion must work from the camera's pose and the screen size alone, as no frame has
    // been planned: a point on the axis maps to the middle of 540 by 960.
    const Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-3f);
    const Vector3 back = camera->ScreenToWorldPoint({270.0f, 480.0f, 10.0f});
    EXPECT_NEAR(glm::distance(back, Vector3(0.0f, 0.0f, 10.0f)), 0.0f, 1e-3f);
}
