#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Screen.h"

namespace engine::testing {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScaleCase {
    Vector2 screen;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScalesFromTheReferenceResolution) {
    const ScaleCase cases[] = {
        {{1242.0f, 2208.0f}, 0.0f, 1.0f},  // the reference itself
        {{621.0f, 1104.0f}, 0.5f, 0.5f},   // half the size on both axes
        {{540.0f, 960.0f}, 0.0f, 540.0f / 1242.0f},
        {{540.0f, 1200.0f}, 1.0f, 1200.0f / 2208.0f},  // a taller phone matched on height
        {{2484.0f, 1104.0f}, 0.5f, 1.0f},  // twice as wide, half as tall: the log blend cancels out
    };
    CanvasScaler scaler;
    for (const ScaleCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-4f) << c.screen.x << " x " << c.screen.y;
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({100.0f, 100.0f}), 2.0f);
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchoredElementsFollowTheirCornersAtTwoWindowSizes) {
    RectTransform& topRight = Element("TopRight", {1.0f, 1.0f}, {-50.0f, -50.0f}, {200.0f, 100.0f});
    RectTransform& bottomLeft = Element("BottomLeft", {0.0f, 0.0f}, {50.0f, 50.0f}, {200.0f, 100.0f});
    RectTransform& centre = Element("Centre", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
    RectTransform& band = Element("Band", {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 150.0f});
    band.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    band.SetPivot({0.5f, 1.0f});

    struct Window {
        int width, height;
    };
    for (const Window window : {Window{540, 960}, Window{1080, 2400}}) {
        Screen::SetSize(window.width, window.height);
        Update();
        const float scale = static_cast<float>(window.width) / 1242.0f;  // matched on width
        const Vector2 screen(static_cast<float>(window.width), static_cast<float>(window.height));
        SCOPED_TRACE(window.width);
        EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-5f);
        ExpectNear(canvasRect->Size(), screen / scale, 0.05f);
        // Pivots sit at their anchors, so each element's pivot is 50 units in from its corner.
        ExpectNear(Vector2(topRight.Position()), screen - Vector2(50.0f * scale));
        ExpectNear(Vector2(bottomLeft.Position()), Vector2(50.0f * scale));
        ExpectNear(Vector2(centre.Position()), screen * 0.5f);
        std::array<Vector3, 4> corners;
        centre.GetWorldCorners(corners);
        ExpectNear(Vector2(corners[2] - corners[0]), Vector2(200.0f, 100.0f) * scale);
        // A stretched band spans the whole width at any size.
        EXPECT_NEAR(band.Size().x, screen.x / scale, 0.05f);
        band.GetWorldCorners(corners);
        EXPECT_NEAR(corners[1].y, screen.y, 0.01f);
        EXPECT_NEAR(corners[2].x - corners[1].x, screen.x, 0.05f);
    }
}

TEST_F(RectTransformTest, ChildrenFollowParentSizePivotAndInsets) {
    RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 300.0f});
    RectTransform& fill = RectTransform::Create("Fill", &panel);
    fill.Stretch(20.0f);
    RectTransform& corner = Element("Corner", {1.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 40.0f}, &panel);
    ExpectNear(fill.Size(), {360.0f, 260.0f});
    ExpectNear(Vector2(corner.LocalPosition()), {200.0f, -150.0f});

    panel.SetSizeDelta({600.0f, 300.0f});  // children are placed again at once
    ExpectNear(fill.Size(), {560.0f, 260.0f});
    ExpectNear(Vector2(corner.LocalPosition()), {300.0f, -150.0f});

    panel.SetPivot({0.0f, 0.0f});  // the rectangle now extends up and right of the anchor point
    Rect r = panel.GetRect();
    ExpectNear(r.Min(), {0.0f, 0.0f});
    ExpectNear(Vector2(corner.LocalPosition()), {600.0f, 0.0f});

    fill.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_NEAR(fill.Size().x, 100.0f, 1e-4f);
    EXPECT_NEAR(fill.SizeDelta().x, -500.0f, 1e-4f);

    // Pinned 10 units in from the right and 20 up from the bottom, whatever the pivot.
    RectTransform& pinned = RectTransform::Create("Pinned", &panel);
    pinned.SetPivot({0.3f, 0.8f});
    pinned.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10.0f, 50.0f);
    pinned.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 20.0f, 40.0f);
    const Rect pinnedRect = pinned.GetRect();
    const Vector2 low = Vector2(pinned.LocalPosition()) + pinnedRect.Min();
    ExpectNear(low, {600.0f - 10.0f - 50.0f, 20.0f});
    ExpectNear(pinned.Size(), {50.0f, 40.0f});
}

TEST_F(RectTransformTest, ConvertsBetweenScreenCanvasAndWorldPoints) {
    RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {100.0f, 0.0f}, {400.0f, 400.0f});
    panel.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    panel.SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    Update();
    const float scale = canvas->ScaleFactor();
    // The panel's local +x points up the screen after a quarter turn.
    const Vector3 world = panel.TransformPoint({50.0f, 0.0f, 0.0f});
    const Vector2 screen = canvas->WorldToScreenPoint(world);
    ExpectNear(screen, Vector2(270.0f + 100.0f * scale, 480.0f + 100.0f * scale), 0.05f);
    Vector3 back;
    ASSERT_TRUE(canvas->ScreenPointToWorld(screen, panel, back));
    ExpectNear(panel.WorldToLocalPoint(back), {50.0f, 0.0f}, 0.05f);
}

}  // namespace
}  // namespace engine::testing
