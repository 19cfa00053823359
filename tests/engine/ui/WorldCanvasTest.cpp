#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {
namespace {

class WorldCanvasTest : public UiFixture {
protected:
    WorldCanvasTest() {
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Camera>();
        plateRoot = &RectTransform::Create("Plate Canvas");
        plateRoot->SetPosition({2.0f, 1.0f, 10.0f});
        plateRoot->SetLocalScale(Vector3(0.01f));
        plateRoot->SetSizeDelta({200.0f, 100.0f});
        auto& world = plateRoot->GetGameObject().AddComponent<Canvas>();
        world.renderMode = RenderMode::WorldSpace;
        RectTransform& plate = RectTransform::Create("Plate", plateRoot);
        plate.Stretch();
        plate.GetGameObject().AddComponent<Image>();
    }

    std::vector<std::string> Hits(Vector2 screen) {
        Update();
        std::vector<RaycastResult> results;
        EventSystem::Get().RaycastAll(screen, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->Name());
        return names;
    }

    Camera* camera = nullptr;
    RectTransform* plateRoot = nullptr;
};

TEST_F(WorldCanvasTest, IsHitThroughItsCameraAndUnderScreenCanvases) {
    const Vector2 centre = Vector2(camera->WorldToScreenPoint(plateRoot->Position()));
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"Plate"}));
    // The plate is 2 x 1 world units: a point 1.5 units to its right misses.
    const Vector2 beside =
        Vector2(camera->WorldToScreenPoint(plateRoot->Position() + Vector3(1.5f, 0.0f, 0.0f)));
    EXPECT_TRUE(Hits(beside).empty());
    const Canvas* world = plateRoot->GetGameObject().GetComponent<Canvas>();
    const Vector2 corner = world->WorldToScreenPoint(plateRoot->TransformPoint({100.0f, 50.0f, 0.0f}));
    const Vector3 expected = camera->WorldToScreenPoint(plateRoot->Position() + Vector3(1.0f, 0.5f, 0.0f));
    EXPECT_NEAR(corner.x, expected.x, 0.01f);
    EXPECT_NEAR(corner.y, expected.y, 0.01f);

    // A screen canvas always lies over world canvases.
    Image& cover = Box("Cover", {0.0f, 0.0f}, {0.0f, 0.0f}, {1242.0f, 2208.0f});
    cover.GetRectTransform().SetPivot({0.0f, 0.0f});
    EXPECT_EQ(Hits(centre), (std::vector<std::string>{"Cover", "Plate"}));
    // Following a moving parent needs nothing but the hierarchy.
    GameObject& walker = GameObject::Create("Walker");
    plateRoot->SetParent(&walker.GetTransform(), false);
    walker.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    cover.GetGameObject().SetActive(false);
    EXPECT_TRUE(Hits(centre).empty());
    EXPECT_EQ(Hits(Vector2(camera->WorldToScreenPoint(plateRoot->Position()))),
              (std::vector<std::string>{"Plate"}));
}

}  // namespace
}  // namespace engine::testing
