#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/UIPageDrawer.h"

namespace {

using engine::RectTransform;
using Kelmor_Game::UI::UIChangeButton;
using Kelmor_Game::UI::UIPageDrawer;

constexpr float Cell = 100.0f;

/// A list that notes the ids it is asked to fill.
class NotingDrawer : public UIPageDrawer {
public:
    std::vector<int> drawn;

protected:
    void OnSkinDrawed(int id, engine::GameObject&, UIChangeButton& button) override {
        EXPECT_EQ(button.ID, id);
        drawn.push_back(id);
    }
};

NotingDrawer& MakeList() {
    RectTransform& root = RectTransform::Create("Canvas");
    root.GetGameObject().AddComponent<engine::Canvas>();
    auto& list = root.GetGameObject().AddComponent<NotingDrawer>();
    list.pageHolder =
        &engine::UiKit::Element(root, "Strip", {0.0f, 0.5f}, {1.5f * Cell, 0.0f}, {0.0f, 3.0f * Cell});
    list.page = [](RectTransform& strip) -> RectTransform& {
        RectTransform& page =
            engine::UiKit::Element(strip, "Page", {0.0f, 0.5f}, {0.0f, 0.0f}, engine::Vector2(3.0f * Cell));
        page.GetGameObject().AddComponent<engine::GridLayoutGroup>().cellSize = engine::Vector2(Cell);
        return page;
    };
    list.spawnButton = [](RectTransform& page) -> UIChangeButton& {
        return engine::UiKit::Element(page, "Button", {0.0f, 1.0f}, {0.0f, 0.0f}, engine::Vector2(Cell))
            .GetGameObject()
            .AddComponent<UIChangeButton>();
    };
    list.leftBtn =
        &engine::UiKit::Element(root, "Left", {0.0f, 0.5f}, {0.0f, 0.0f}, {50.0f, 50.0f}).GetGameObject();
    list.rightBtn =
        &engine::UiKit::Element(root, "Right", {1.0f, 0.5f}, {0.0f, 0.0f}, {50.0f, 50.0f}).GetGameObject();
    return list;
}

float Scale(const engine::Handle<engine::GameObject>& arrow) {
    return arrow->GetTransform().LocalScale().x;
}

TEST(UIPageDrawer, DrawsPagesOfNineAndTurnsThemWithinRange) {
    struct Case {
        int items;
        int pages;
    };
    for (const Case c : {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{19, 3}}) {
        SCOPED_TRACE(c.items);
        engine::TestApp app;
        NotingDrawer& list = MakeList();
        ASSERT_EQ(UIPageDrawer::CalcPages(c.items), c.pages);
        list.DrawPages(UIPageDrawer::CalcPages(c.items));
        ASSERT_EQ(static_cast<int>(list.pages.size()), c.pages);
        std::vector<int> ids(static_cast<size_t>(c.pages * UIPageDrawer::PerPage));
        for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i);
        EXPECT_EQ(list.drawn, ids) << "page p holds ids p x 9 to p x 9 + 8";

        list.PrevPage();
        app.StepSeconds(0.3f);
        EXPECT_EQ(list.currentPage, 0);
        EXPECT_LT(Scale(list.leftBtn), 0.01f) << "no way back from the first page";
        EXPECT_NEAR(Scale(list.rightBtn), c.pages > 1 ? 1.0f : 0.001f, 0.01f);
        for (int turn = 0; turn < c.pages + 1; ++turn) list.NextPage();
        app.StepSeconds(0.3f);
        EXPECT_EQ(list.currentPage, c.pages - 1);
        EXPECT_LT(Scale(list.rightBtn), 0.01f) << "no way on from the last page";
        EXPECT_NEAR(Scale(list.leftBtn), c.pages > 1 ? 1.0f : 0.001f, 0.01f);
        // The strip stands so that the page shown is centred on the window.
        const float x = list.pageHolder->AnchoredPosition().x;
        EXPECT_NEAR(x, c.pages > 1 ? (0.5f - static_cast<float>(c.pages - 1)) * 3.0f * Cell : 1.5f * Cell,
                    0.5f);
    }
}

}  // namespace
