#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiKit.h"

namespace engine::testing {
namespace {

class SliderTest : public UiFixture {
protected:
    SliderTest()
        : slider(UiKit::ValueSlider(*canvasRect, "Volume", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 40.0f})) {
        slider.onValueChanged.AddListener([this] { ++changes; });
        app.Step();
    }

    /// The screen pixel at `t` (0..1) along the track.
    Vector2 Along(float t) {
        Update();
        const auto& track = *dynamic_cast<RectTransform*>(&slider.GetTransform());
        const Rect rect = track.GetRect();
        return RectTransformUtility::ElementToScreenPoint(track, {rect.x + rect.width * t, rect.Center().y});
    }

    /// Where the handle's centre is, as 0..1 along the track.
    float HandleAt() {
        Update();
        const Vector2 handle = RectTransformUtility::ElementToScreenPoint(*slider.handleRect);
        const Vector2 left = Along(0.0f), right = Along(1.0f);
        return (handle.x - left.x) / (right.x - left.x);
    }

    Slider& slider;
    int changes = 0;
};

TEST_F(SliderTest, ATapJumpsToThePointAndADragFollowsTheFingerWithinTheEnds) {
    app.Press(Along(0.25f));
    EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
    EXPECT_NEAR(HandleAt(), 0.25f, 0.01f);
    app.Drag(Along(0.8f), 6);
    EXPECT_NEAR(slider.Value(), 0.8f, 0.01f);
    // Past the end the value stays at the end.
    app.Drag(Along(1.3f), 4);
    app.Release();
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_NEAR(HandleAt(), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(slider.fillRect->AnchorMax().x, 1.0f) << "the fill reaches the handle";
    EXPECT_GE(changes, 3);
}

TEST_F(SliderTest, ARangeScalesTheValueAndSettingItQuietlyTellsNoOne) {
    slider.minValue = -80.0f;
    slider.maxValue = 0.0f;
    slider.SetValueWithoutNotify(-20.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.75f);
    EXPECT_NEAR(HandleAt(), 0.75f, 0.01f);
    EXPECT_EQ(changes, 0);
    slider.SetValue(15.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "clamped";
    EXPECT_EQ(changes, 1);
    slider.SetValue(0.0f);
    EXPECT_EQ(changes, 1) << "no change, no notice";
}

TEST_F(SliderTest, ASliderUnderABlockingGroupKeepsItsValue) {
    canvasRect->GetGameObject().AddComponent<CanvasGroup>().interactable = false;
    app.Press(Along(0.6f));
    app.Release();
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace engine::testing
