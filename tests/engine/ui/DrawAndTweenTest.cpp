/*
 * Covers two paths by which component values change on screen: building the draw list and running
 * tweens. The draw tests set up components, rebuild the list through Draw and read it back in
 * groups of four vertices per quad. The tween test starts several tweens on one element, steps the
 * app's clock past their duration and compares the end values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/detail/UiDrawList.h"

namespace engine::testing {
namespace {

class DrawAndTweenTest : public UiFixture {
protected:
    // Updates first so that edits made since the last call reach the list. The result is a
    // reference to the system's own list, so read it before calling Draw again.
    const detail::UiDrawList& Draw() {
        Update();
        UiSystem::Get().BuildDrawList();
        return UiSystem::Get().DrawList();
    }
};

TEST_F(DrawAndTweenTest, DrawListKeepsHierarchyOrderAndAppliesGroupAlpha) {
    Image& back = Box("Back", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    back.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    Image& front = Box("Front", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, &back.GetRectTransform());
    front.color = Color(0.0f, 0.0f, 1.0f, 0.5f);
    auto& group = back.GetGameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;

    const detail::UiDrawList& list = Draw();
    // Two quads of four vertices: the parent has 0 to 3 and the child 4 to 7.
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.x, 1.0f);  // the parent first
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.w, 0.5f);
    // The child's own alpha of 0.5 times the 0.5 of the group on its parent.
    EXPECT_FLOAT_EQ(list.Vertices()[4].color.w, 0.25f);
    ASSERT_EQ(list.Commands().size(), 1u);  // one texture, one view: one draw
    // Two quads, each of two triangles with three indices.
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
    // Screen canvases draw in pixels: the back square spans 400 units scaled to the window.
    const float width = list.Vertices()[2].position.x - list.Vertices()[0].position.x;
    EXPECT_NEAR(width, 400.0f * canvas->ScaleFactor(), 1e-3f);

    group.alpha = 0.0f;  // a fully faded group draws nothing
    EXPECT_TRUE(Draw().Vertices().empty());

    // A raw image draws the renderer's texture in a command of its own.
    RectTransform& previewRect = Element("Preview", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& preview = previewRect.GetGameObject().AddComponent<RawImage>();
    preview.texture = std::make_shared<RenderTexture>(64, 64);
    preview.uvRect = {0.5f, 0.0f, 0.5f, 1.0f};
    const detail::UiDrawList& withPreview = Draw();
    // The group still has alpha 0, so the two squares add nothing and the preview's command stands
    // alone.
    ASSERT_EQ(withPreview.Commands().size(), 1u);
    EXPECT_EQ(withPreview.Commands()[0].texture.texture, preview.texture.get());
    // The uv rectangle starts at 0.5, so the left edge of the quad samples the middle of the
    // texture.
    EXPECT_FLOAT_EQ(withPreview.Vertices()[0].uv.x, 0.5f);
}

TEST_F(DrawAndTweenTest, GlyphsOfScreenTextLandOnWholePixels) {
    if (!Font::Default()) GTEST_SKIP() << "the UI font is not installed";
    // The fractional offset puts the label off the pixel grid, so whole positions must come from
    // snapping and not from the layout.
    RectTransform& rect = Element("Label", {0.5f, 0.5f}, {13.3f, 7.7f}, {600.0f, 100.0f});
    auto& label = rect.GetGameObject().AddComponent<TextLabel>();
    label.SetText("<sprite=15> Sharp");
    const detail::UiDrawList& list = Draw();
    // Six quads of four vertices; the space adds none. The coin is quad 0, so the letters are
    // quads 1 to 5 and their first vertices are 4, 8, 12, 16 and 20.
    ASSERT_EQ(list.Vertices().size(), 24u);  // the coin and five letters
    const auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    EXPECT_FALSE(whole(list.Vertices()[0].position.x) && whole(list.Vertices()[0].position.y))
        << "the coin sprite keeps its exact place";
    for (size_t quad = 1; quad < 6; ++quad) {
        const Vector3 corner = list.Vertices()[quad * 4].position;
        EXPECT_TRUE(whole(corner.x) && whole(corner.y)) << "letter " << quad;
    }
}

TEST_F(DrawAndTweenTest, TweensMoveFadeFillAndScaleElements) {
    Image& image = Box("Bar", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 40.0f});
    image.type = Image::Type::Filled;
    image.fillAmount = 0.0f;
    auto& group = image.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& rect = image.GetRectTransform();
    UiTweens::FillAmount(image, 0.75f, 0.5f);
    UiTweens::Fade(group, 0.0f, 0.5f);
    // This fade and the colour tween below both end at alpha 0.2 after the same time, so the final
    // alpha does not depend on which one writes last.
    UiTweens::Fade(image, 0.2f, 0.5f);
    UiTweens::Color(image, Color(0.0f, 1.0f, 0.0f, 0.2f), 0.5f);
    UiTweens::AnchorPos(rect, {100.0f, -50.0f}, 0.5f);
    UiTweens::SizeDelta(rect, {200.0f, 20.0f}, 0.5f);
    UiTweens::Scale(rect, 2.0f, 0.5f);
    // Half of the 0.5 seconds. Only the range is checked, which leaves the easing curve open.
    app.StepSeconds(0.25f);
    EXPECT_GT(image.fillAmount, 0.0f);
    EXPECT_LT(image.fillAmount, 0.75f);
    // 0.65 seconds have now passed, beyond the 0.5 of every tween above, so the end values must be
    // reached exactly.
    app.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FLOAT_EQ(image.color.y, 1.0f);
    EXPECT_FLOAT_EQ(image.color.w, 0.2f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(rect.Size().x, 200.0f);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(rect.LocalScale().z, 1.0f);

    // The tweens die with their element: killing it by target finds them all.
    UiTweens::FillAmount(image, 0.0f, 1.0f);
    UiTweens::Fade(group, 1.0f, 1.0f);
    // The seven earlier tweens have run out, so just the two new ones count. One was given the
    // image and the other the group, but both components sit on the same object.
    EXPECT_EQ(Tweens::Kill(image.GetGameObject()), 2);
}

}  // namespace
}  // namespace engine::testing
