#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiFixture {
protected:
    /// The child's top-left corner relative to its parent's top-left corner (y down).
    static Vector2 TopLeft(const RectTransform& child) {
        const auto& parent = static_cast<const RectTransform&>(*child.Parent());
        const Rect own = child.GetRect();
        const Vector2 corner = Vector2(child.LocalPosition()) + Vector2(own.x, own.y + own.height);
        const Rect outer = parent.GetRect();
        return {corner.x - outer.x, outer.y + outer.height - corner.y};
    }
};

TEST_F(LayoutGroupTest, GridPlacesAPageOfThreeByThreeRowByRow) {
    RectTransform& page = Element("Page", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 1000.0f});
    auto& grid = page.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {300.0f, 300.0f};
    grid.spacing = {20.0f, 30.0f};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.padding.left = 10.0f;
    grid.padding.top = 5.0f;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(&RectTransform::Create("Cell", &page));
    Update();
    for (int i = 0; i < 9; ++i) {
        const Vector2 expected(10.0f + static_cast<float>(i % 3) * 320.0f,
                               5.0f + static_cast<float>(i / 3) * 330.0f);
        EXPECT_NEAR(TopLeft(*cells[i]).x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(TopLeft(*cells[i]).y, expected.y, 1e-3f) << i;
        EXPECT_NEAR(cells[i]->Size().x, 300.0f, 1e-3f);
    }
    // Centred alignment moves the whole block; a flexible grid fits as many columns as it can.
    grid.childAlignment = TextAnchor::MiddleCenter;
    grid.padding = {};
    grid.SetDirty();
    Update();
    EXPECT_NEAR(TopLeft(*cells[0]).x, (1000.0f - 940.0f) * 0.5f, 1e-3f);
    EXPECT_NEAR(TopLeft(*cells[0]).y, (1000.0f - 960.0f) * 0.5f, 1e-3f);
    grid.constraint = GridLayoutGroup::Constraint::Flexible;
    EXPECT_EQ(grid.ColumnCount(9, 1000.0f), 3);
    EXPECT_EQ(grid.ColumnCount(9, 1300.0f), 4);
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 2;
    EXPECT_EQ(grid.ColumnCount(9, 1000.0f), 5);
}

TEST_F(LayoutGroupTest, RebuildsWhenChildrenOrSizeChangeOrWhenAsked) {
    RectTransform& column = Element("Column", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 1000.0f});
    auto& layout = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10.0f;
    layout.childControlWidth = true;
    RectTransform& a = Element("A", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f}, &column);
    RectTransform& b = Element("B", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 50.0f}, &column);
    Update();
    EXPECT_NEAR(TopLeft(a).y, 0.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(b).y, 110.0f, 1e-3f);
    EXPECT_NEAR(b.Size().x, 400.0f, 1e-3f);

    // A new first child and a hidden one are picked up at the next update.
    RectTransform& c = Element("C", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 30.0f}, &column);
    c.SetAsFirstSibling();
    a.GetGameObject().SetActive(false);
    Update();
    EXPECT_NEAR(TopLeft(c).y, 0.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(b).y, 40.0f, 1e-3f);

    // A resized child keeps its place until the layout is asked to rebuild.
    c.SetSizeDelta({400.0f, 80.0f});
    Update();
    EXPECT_NEAR(TopLeft(b).y, 40.0f, 1e-3f);
    layout.SetDirty();
    Update();
    EXPECT_NEAR(TopLeft(b).y, 90.0f, 1e-3f);

    // Bottom alignment stacks from the bottom edge; a wider column stretches the children.
    layout.childAlignment = TextAnchor::LowerLeft;
    layout.SetDirty();
    column.SetSizeDelta({600.0f, 1000.0f});
    Update();
    EXPECT_NEAR(TopLeft(b).y + b.Size().y, 1000.0f, 1e-3f);
    EXPECT_NEAR(c.Size().x, 600.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, RowsLineUpLeftToRightAndCanShareTheWidth) {
    RectTransform& row = Element("Row", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 200.0f});
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.childControlHeight = true;
    RectTransform& a = Element("A", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 50.0f}, &row);
    RectTransform& b = Element("B", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 50.0f}, &row);
    Update();
    // 420 wide in all, centred: 290 free on each side; heights fill the row.
    EXPECT_NEAR(TopLeft(a).x, 290.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(b).x, 410.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(b).y, 0.0f, 1e-3f);
    EXPECT_NEAR(b.Size().y, 200.0f, 1e-3f);

    layout.childControlWidth = true;  // equal shares of the width
    layout.SetDirty();
    Update();
    EXPECT_NEAR(a.Size().x, 490.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(a).x, 0.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(b).x, 510.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
