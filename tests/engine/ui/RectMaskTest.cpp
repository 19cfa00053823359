#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/detail/UiDrawList.h"

namespace engine::testing {
namespace {

class RectMaskTest : public UiFixture {
protected:
    int HitCount(Vector2 screen) {
        Update();
        std::vector<RaycastResult> results;
        EventSystem::Get().RaycastAll(screen, results);
        return static_cast<int>(results.size());
    }
};

TEST_F(RectMaskTest, PagesOutsideTheMaskAreCutFromDrawingAndTouch) {
    // A window 400 wide showing one page of a strip of two; the second page lies to its right.
    RectTransform& window = Element("Window", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    window.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& strip = Element("Strip", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 400.0f}, &window);
    Image& first = Box("First", {0.0f, 0.5f}, {200.0f, 0.0f}, {380.0f, 380.0f}, &strip);
    Image& second = Box("Second", {0.0f, 0.5f}, {600.0f, 0.0f}, {380.0f, 380.0f}, &strip);
    strip.SetPivot({0.25f, 0.5f});

    EXPECT_EQ(HitCount(ScreenCentre(first.GetRectTransform())), 1);
    EXPECT_EQ(HitCount(ScreenCentre(second.GetRectTransform())), 0);

    UiSystem::Get().BuildDrawList();
    const detail::UiDrawList& list = UiSystem::Get().DrawList();
    ASSERT_EQ(list.Commands().size(), 1u);
    const detail::UiDrawCommand& command = list.Commands()[0];
    ASSERT_TRUE(command.clipped);
    const float scale = canvas->ScaleFactor();
    EXPECT_NEAR(command.clip.width, 400.0f * scale, 0.01f);
    EXPECT_NEAR(command.clip.Center().x, 270.0f, 0.01f);

    // Sliding the strip by one page brings the second page under the finger instead.
    strip.SetAnchoredPosition({-400.0f, 0.0f});
    EXPECT_EQ(HitCount(ScreenCentre(first.GetRectTransform())), 0);
    EXPECT_EQ(HitCount(ScreenCentre(second.GetRectTransform())), 1);

    // A mask inside a mask clips to their overlap.
    RectTransform& inner = Element("Inner", {0.0f, 0.5f}, {-100.0f, 0.0f}, {200.0f, 100.0f}, &window);
    inner.GetGameObject().AddComponent<RectMask2D>();
    Box("Deep", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 1000.0f}, &inner);
    Update();
    UiSystem::Get().BuildDrawList();
    const detail::UiDrawCommand& deep = UiSystem::Get().DrawList().Commands().back();
    EXPECT_NEAR(deep.clip.width, 100.0f * scale, 0.01f);  // only the half inside the window
    EXPECT_NEAR(deep.clip.height, 100.0f * scale, 0.01f);
}

}  // namespace
}  // namespace engine::testing
