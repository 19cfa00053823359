#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/UI/Skins/SkinsCameraRotate.h"

namespace {

using Kelmor_Game::UI::Skins::SkinsCameraRotate;

/// The rig on its own: a pivot, the point it looks from and a camera; it is stepped by hand,
/// as the game manager's frame would.
class SkinsCameraRotateTest : public ::testing::Test {
protected:
    SkinsCameraRotateTest() {
        engine::GameObject& root = engine::GameObject::Create("Rig");
        rig = &root.AddComponent<SkinsCameraRotate>();
        engine::GameObject& point = engine::GameObject::Create("Point");
        point.GetTransform().SetParent(&root.GetTransform());
        rig->center = &engine::GameObject::Create("Pivot").GetTransform();
        rig->camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        rig->StartObject();
    }
    void Frame() {
        app.Step();
        rig->UpdateObject();
    }

    engine::TestApp app;
    SkinsCameraRotate* rig = nullptr;
};

TEST_F(SkinsCameraRotateTest, ASwipeTurnsTheViewAndAFlingCoastsToAStop) {
    app.Press({500.0f, 800.0f});
    rig->UpdateObject();
    for (int i = 1; i <= 5; ++i) {
        app.Drag({500.0f + 40.0f * static_cast<float>(i), 800.0f}, 1);
        rig->UpdateObject();
    }
    const float swiped = rig->yRot.y;
    EXPECT_GT(swiped, 0.0f) << "a swipe to the right turns the view";
    EXPECT_EQ(rig->velocity, 0.0f) << "nothing coasts while the finger holds the view";
    app.Release();
    rig->UpdateObject();
    ASSERT_GT(rig->velocity, 1.0f) << "a fling lifted in its own frame keeps the last motion";

    // Each frame the coast loses gravity x the frame time, and stops below one degree a frame.
    const float slowing = rig->gravity * engine::Time::UnscaledDeltaTime();
    float before = rig->velocity;
    int frames = 0;
    for (; rig->velocity > 0.0f && frames < 200; ++frames) {
        const float turned = rig->yRot.y;
        Frame();
        if (rig->velocity > 0.0f) {
            EXPECT_NEAR(before - rig->velocity, slowing, 1e-4f);
            EXPECT_GT(rig->yRot.y, turned) << "the view coasts on";
        }
        before = rig->velocity;
    }
    EXPECT_EQ(rig->velocity, 0.0f);
    EXPECT_GT(frames, 2);
    EXPECT_FLOAT_EQ(rig->center->LocalEulerAngles().y, rig->yRot.y);
    const float resting = rig->yRot.y;
    Frame();
    EXPECT_FLOAT_EQ(rig->yRot.y, resting) << "a stopped view stays";
}

}  // namespace
