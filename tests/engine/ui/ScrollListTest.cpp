#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiKit.h"

namespace engine::testing {
namespace {

/// Eight rows of 100 with gaps of 20 in a list 400 high: three and a bit are shown.
class ScrollListTest : public UiFixture {
protected:
    ScrollListTest()
        : list(UiKit::List(*canvasRect, "Languages", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 400.0f},
                           {.rowHeight = 100.0f, .spacing = 20.0f})) {
        for (int i = 0; i < 8; ++i) {
            const std::string name = "Row " + std::to_string(i);
            UiKit::ListRow(list, name, name, Color(0.3f, 0.4f, 0.8f, 1.0f)).onClick.AddListener([this, i] {
                clicked.push_back(i);
            });
        }
        app.Step();
    }

    RectTransform& Viewport() { return *dynamic_cast<RectTransform*>(&list.GetTransform()); }
    /// A screen pixel `down` list units below the list's top edge, at its middle.
    Vector2 BelowTop(float down) {
        Update();
        const Rect rect = Viewport().GetRect();
        return RectTransformUtility::ElementToScreenPoint(Viewport(),
                                                          {rect.Center().x, rect.y + rect.height - down});
    }
    /// Screen pixels per list unit.
    float Scale() { return BelowTop(0.0f).y - BelowTop(1.0f).y; }

    ScrollList& list;
    std::vector<int> clicked;
};

TEST_F(ScrollListTest, ATapOnARowClicksItButADragScrollsAndClicksNothing) {
    ASSERT_TRUE(app.ClickButton("Row 1"));
    EXPECT_EQ(clicked, std::vector<int>{1});

    // Drag up by 150 units from row 0: the rows follow the finger.
    const Vector2 start = BelowTop(50.0f);
    app.Press(start);
    app.Drag(start + Vector2(0.0f, 150.0f * Scale()), 8);
    app.Release();
    EXPECT_NEAR(list.ScrollOffset(), 150.0f, 1.0f);
    EXPECT_EQ(clicked, std::vector<int>{1}) << "the drag started on row 0 but is no tap";
    // Row 2 (240 to 340 from the top) now shows 90 to 190 below the list's top edge.
    app.Press(BelowTop(140.0f));
    app.Release();
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
}

TEST_F(ScrollListTest, ScrollingStopsAtTheFirstAndLastRowAndHiddenRowsTakeNoTaps) {
    EXPECT_FALSE(app.ClickButton("Row 7")) << "clipped away";
    const Vector2 start = BelowTop(200.0f);
    app.Press(start);
    app.Drag(start + Vector2(0.0f, 2000.0f * Scale()), 10);
    app.Release();
    // Eight rows take 8 * 120 - 20 = 940 units; the list shows 400.
    EXPECT_FLOAT_EQ(list.MaxScroll(), 540.0f);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 540.0f);
    EXPECT_TRUE(app.ClickButton("Row 7"));
    EXPECT_EQ(clicked, std::vector<int>{7});
    app.Press(start);
    app.Drag(start - Vector2(0.0f, 2000.0f * Scale()), 10);
    app.Release();
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 0.0f);
    list.ScrollToRow(5);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 5.0f * 120.0f + 100.0f - 400.0f) << "row 5 just shown at the bottom";
}

}  // namespace
}  // namespace engine::testing
