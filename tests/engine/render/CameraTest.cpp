#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        engine::GameObject& eye = engine::GameObject::Create("eye");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({1.0f, 5.0f, -8.0f});
        eye.GetTransform().SetEulerAngles({25.0f, 10.0f, 0.0f});
        camera = &eye.AddComponent<Camera>();
    }

    static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what) {
        EXPECT_LT(glm::distance(a, b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                                  << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
    }

    // Built before the constructor body runs, so the app already exists when the fixture creates
    // its objects.
    engine::TestApp app;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::Main(), camera);
    // Main() must take the enabled state into account at each call; a remembered camera would
    // still be returned here.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // The centre, two opposite corners and an off-centre point, at depths from 0.5 to 50.
    const Vector3 screenPoints[] = {
        {270.0f, 480.0f, 10.0f}, {0.0f, 0.0f, 3.0f}, {540.0f, 960.0f, 50.0f}, {100.0f, 800.0f, 0.5f}};
    for (const Vector3& screen : screenPoints) {
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f, "screen -> world -> screen");
    }
    // A point on the view axis lands on the middle pixel whatever the camera's pose, and its z
    // equals the 7 units travelled.
    const Vector3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 7.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {270.0f, 480.0f, 7.0f}, 1e-3f,
               "straight ahead is the centre");
}

TEST_F(CameraTest, ScreenRaysPassThroughWhatThePixelShows) {
    const Vector2 pixels[] = {{270.0f, 480.0f}, {10.0f, 20.0f}, {530.0f, 900.0f}};
    for (const Vector2& pixel : pixels) {
        const engine::Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // A point 20 units deep behind the same pixel must lie on the ray.
        const Vector3 hit = camera->ScreenToWorldPoint({pixel.x, pixel.y, 20.0f});
        const Vector3 toHit = glm::normalize(hit - ray.origin);
        // Both vectors have length 1, so the dot product is the cosine of the angle between them;
        // 0.99999 allows about a quarter of a degree.
        EXPECT_GT(glm::dot(toHit, ray.direction), 0.99999f) << pixel.x << ", " << pixel.y;
        const Vector3 start = camera->WorldToScreenPoint(ray.origin);
        EXPECT_NEAR(start.z, camera->nearClipPlane, 1e-4f) << "rays start on the near plane";
    }
}

TEST_F(CameraTest, ATargetTextureSetsTheAspect) {
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 960.0f);
    // From here on the size comes from the texture and not the screen: 200 / 100 gives an aspect
    // of 2, and the centre moves to (100, 50).
    camera->targetTexture = std::make_shared<engine::RenderTexture>(200, 100);
    EXPECT_EQ(camera->PixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    const Vector3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 4.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {100.0f, 50.0f, 4.0f}, 1e-3f, "centre of the texture");
}
