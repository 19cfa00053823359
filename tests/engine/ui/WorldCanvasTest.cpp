#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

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
    // A button on the plate is tapped where the camera shows it.
    int clicks = 0;
    plateRoot->Find("Plate")->GetGameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    app.Step();
    EXPECT_TRUE(app.ClickButton("Plate"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldCanvasTest, APointInTheFieldMapsIntoAScreenSlotAndBack) {
    // A key picked up in the field starts its flight on the bar where the camera sees it.
    RectTransform& bar = Element("Bar", {0.5f, 1.0f}, {0.0f, -100.0f}, {600.0f, 120.0f});
    RectTransform& slot = Element("Slot", {0.0f, 0.5f}, {80.0f, 0.0f}, {80.0f, 80.0f}, &bar);
    RectTransform& key = Element("Key", {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}, &bar);
    Update();
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, {-1.0f, 0.5f, 6.0f});
    Vector3 start;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(bar, screen, start));
    key.SetPosition(start);
    Update();  // the anchored position takes the move over; the element stays put
    Vector2 keyOnScreen = RectTransformUtility::ElementToScreenPoint(key);
    EXPECT_NEAR(keyOnScreen.x, screen.x, 0.01f);
    EXPECT_NEAR(keyOnScreen.y, screen.y, 0.01f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, screen, local));
    EXPECT_NEAR(key.AnchoredPosition().x, local.x, 0.01f);
    EXPECT_NEAR(key.AnchoredPosition().y, local.y + 60.0f, 0.01f);  // anchored from the bar's centre

    // It lands on the slot's centre, in screen terms and in the slot's own terms.
    const Vector2 slotOnScreen = RectTransformUtility::ElementToScreenPoint(slot);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(slot, slotOnScreen));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(slot, keyOnScreen));
    key.SetPosition(
        slot.TransformPoint(Vector3(slot.GetRect().Center(), 0.0f)));  // the slot's pivot is its left edge
    Update();
    keyOnScreen = RectTransformUtility::ElementToScreenPoint(key);
    EXPECT_NEAR(keyOnScreen.x, slotOnScreen.x, 0.01f);
    EXPECT_NEAR(keyOnScreen.y, slotOnScreen.y, 0.01f);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(slot, keyOnScreen, local));
    EXPECT_NEAR(local.x, slot.GetRect().Center().x, 0.01f);
    EXPECT_NEAR(local.y, slot.GetRect().Center().y, 0.01f);
}

}  // namespace
}  // namespace engine::testing
