#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiKit.h"

namespace engine::testing {
namespace {

class ToggleTest : public UiFixture {
protected:
    ToggleTest() : toggle(UiKit::Switch(*canvasRect, "Shake", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f})) {
        toggle.onValueChanged.AddListener([this] { ++changes; });
        app.Step();
    }

    void Tap() {
        app.Press(ScreenCentre(*dynamic_cast<RectTransform*>(&toggle.GetTransform())));
        app.Release();
    }

    /// True when the knob sits right of the switch's middle.
    bool KnobRight() {
        Update();
        const auto& track = *dynamic_cast<RectTransform*>(&toggle.GetTransform());
        return RectTransformUtility::ElementToScreenPoint(*toggle.knob).x >
               RectTransformUtility::ElementToScreenPoint(track).x;
    }

    Toggle& toggle;
    int changes = 0;
};

TEST_F(ToggleTest, ATapFlipsItAndTheKnobAndCheckMarkShowTheStateNotOnlyTheColour) {
    const ToggleStyle style;
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(KnobRight());
    EXPECT_FALSE(toggle.checkmark->GetGameObject().ActiveSelf());
    EXPECT_EQ(toggle.background->color, style.off);

    Tap();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(KnobRight());
    EXPECT_TRUE(toggle.checkmark->GetGameObject().ActiveSelf());
    EXPECT_EQ(toggle.background->color, style.on);
    EXPECT_EQ(changes, 1);

    Tap();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(KnobRight());
    EXPECT_EQ(changes, 2);
}

TEST_F(ToggleTest, SettingTheStateQuietlyShowsItWithoutANotice) {
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(KnobRight());
    EXPECT_TRUE(toggle.checkmark->GetGameObject().ActiveSelf());
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace engine::testing
