#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"

namespace engine::testing {
namespace {

class UiKitTest : public UiFixture {
protected:
    /// The names of `rect`'s children in drawing order.
    static std::vector<std::string> Children(const Transform& rect) {
        std::vector<std::string> names;
        for (int i = 0; i < rect.ChildCount(); ++i) names.push_back(rect.GetChild(i)->GetGameObject().Name());
        return names;
    }

    static TextLabel& CaptionOf(const Button& button) {
        TextLabel* label = button.GetGameObject().GetComponentInChildren<TextLabel>();
        EXPECT_NE(label, nullptr);
        return *label;
    }

    void Tap(Vector2 screen) {
        VirtualInput::PointerDown(screen);
        app.Step();
        VirtualInput::PointerUp(screen);
        app.Step();
    }
};

TEST_F(UiKitTest, ADefaultLabelIsPlainCentredTextPlacedInItsBoxThatLetsTouchesThrough) {
    TextLabel& label =
        UiKit::Label(*canvasRect, "Title", "Hello", 60.0f, {0.5f, 1.0f}, {0.0f, -20.0f}, {400.0f, 80.0f});
    const RectTransform& rect = label.GetRectTransform();
    EXPECT_EQ(label.GetGameObject().Name(), "Title");
    EXPECT_EQ(label.Text(), "Hello");
    EXPECT_FLOAT_EQ(label.fontSize, 60.0f);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(rect.Pivot(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0f, -20.0f));
    EXPECT_EQ(rect.SizeDelta(), Vector2(400.0f, 80.0f));

    EXPECT_EQ(label.color, Color(1.0f));
    EXPECT_FALSE(label.bold);
    EXPECT_EQ(label.alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(label.outlineWidth, 0.0f);
    EXPECT_FLOAT_EQ(label.shadowColor.w, 0.0f);
    EXPECT_FALSE(label.enableAutoSizing);
    EXPECT_FALSE(label.raycastTarget);
}

TEST_F(UiKitTest, AStyleValueOverridesTheDefaultsWithWidthsScaledByTheFontSize) {
    LabelStyle style;
    style.bold = true;
    style.outlineWidth = 0.1f;
    style.outlineColor = Color(0.2f, 0.2f, 0.3f, 1.0f);
    style.shadowColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    style.shadowOffset = Vector2(0.05f, -0.1f);
    style.shrinkTo = 0.5f;
    const Color gold(1.0f, 0.8f, 0.2f, 1.0f);
    TextLabel& label =
        UiKit::Label(*canvasRect, "Coins", "12", 80.0f, {0.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 100.0f},
                     style.WithColor(gold).WithAlignment(TextAnchor::MiddleLeft));
    EXPECT_EQ(label.color, gold);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.alignment, TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(label.outlineWidth, 8.0f);
    EXPECT_EQ(label.outlineColor, style.outlineColor);
    EXPECT_EQ(label.shadowColor, style.shadowColor);
    EXPECT_FLOAT_EQ(label.shadowOffset.x, 4.0f);
    EXPECT_FLOAT_EQ(label.shadowOffset.y, -8.0f);
    EXPECT_TRUE(label.enableAutoSizing);
    EXPECT_FLOAT_EQ(label.fontSizeMin, 40.0f);
    // The source style is a value: deriving from it left it as it was.
    EXPECT_EQ(style.color, Color(1.0f));
    EXPECT_EQ(style.alignment, TextAnchor::MiddleCenter);
}

TEST_F(UiKitTest, ADefaultTextButtonIsATintedPanelWithGlossAndACaptionSizedToItAndClicks) {
    const Color green(0.2f, 0.8f, 0.4f, 1.0f);
    Button& button =
        UiKit::TextButton(*canvasRect, "Play", "PLAY", green, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 150.0f});
    EXPECT_EQ(Children(*canvasRect), std::vector<std::string>{"Play"}) << "no shadow by default";
    EXPECT_EQ(Children(button.GetTransform()), (std::vector<std::string>{"Gloss", "Label"}));
    const Image* panel = button.GetGameObject().GetComponent<Image>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->color, green);
    EXPECT_EQ(static_cast<const RectTransform&>(button.GetTransform()).SizeDelta(), Vector2(400.0f, 150.0f));

    const TextLabel& caption = CaptionOf(button);
    EXPECT_EQ(caption.Text(), "PLAY");
    EXPECT_FLOAT_EQ(caption.fontSize, 150.0f * 0.42f);
    EXPECT_EQ(caption.GetRectTransform().SizeDelta(), Vector2(370.0f, 140.0f));
    EXPECT_FALSE(button.GetTransform().GetChild(0)->GetGameObject().GetComponent<Image>()->raycastTarget);

    // A tap on the caption reaches the button under it.
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    Tap(ScreenCentre(caption.GetRectTransform()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiKitTest, AButtonStyleAddsAShadowBeforeThePanelAndSetsItsCaption) {
    ButtonStyle style;
    style.shadow = Color(1.0f, 1.0f, 1.0f, 0.5f);
    style.fontSize = 50.0f;
    style.captionInset = Vector2(40.0f, 20.0f);
    style.caption.bold = true;
    Button& button = UiKit::TextButton(*canvasRect, "Buy", "BUY", Color(1.0f), {0.5f, 0.0f}, {0.0f, 100.0f},
                                       {300.0f, 120.0f}, style);
    EXPECT_EQ(Children(*canvasRect), (std::vector<std::string>{"Buy Shadow", "Buy"}));
    const Image* shadow = canvasRect->GetChild(0)->GetGameObject().GetComponent<Image>();
    EXPECT_EQ(shadow->color, style.shadow);
    EXPECT_FALSE(shadow->raycastTarget);
    const TextLabel& caption = CaptionOf(button);
    EXPECT_FLOAT_EQ(caption.fontSize, 50.0f);
    EXPECT_TRUE(caption.bold);
    EXPECT_EQ(caption.GetRectTransform().SizeDelta(), Vector2(260.0f, 100.0f));
}

TEST_F(UiKitTest, AnIconButtonIsATintedDiscWithItsIconThatClicksThroughTheIcon) {
    const Color blue(0.2f, 0.4f, 0.9f, 1.0f);
    Button& button = UiKit::IconButton(*canvasRect, "Options", SpriteId::Close, blue, {1.0f, 1.0f},
                                       {-80.0f, -80.0f}, 100.0f);
    EXPECT_EQ(button.GetGameObject().GetComponent<Image>()->color, blue);
    ASSERT_EQ(Children(button.GetTransform()), std::vector<std::string>{"Icon"});
    const auto& icon = static_cast<const RectTransform&>(*button.GetTransform().GetChild(0));
    EXPECT_EQ(icon.SizeDelta(), Vector2(62.0f));
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    Tap(ScreenCentre(icon));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
