#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/Kelmor_Game/Bomb/BombAdder.h"
#include "game/Template/Managers/UIManager.h"
#include "tests/game/Kelmor_Game/MergeLevel.h"

namespace mergetest {
namespace {

/// A button's box on the screen, in pixels.
struct ScreenBox {
    const engine::Button* button;
    engine::Vector2 min, max;
};

ScreenBox BoxOf(const engine::Button& button) {
    const auto& rect = static_cast<const engine::RectTransform&>(button.GetTransform());
    const engine::Rect local = rect.GetRect();
    const engine::Vector2 a = engine::RectTransformUtility::ElementToScreenPoint(rect, local.Min());
    const engine::Vector2 b = engine::RectTransformUtility::ElementToScreenPoint(rect, local.Max());
    return {&button, glm::min(a, b), glm::max(a, b)};
}

/// The active buttons of the level canvas, as a player sees them now.
std::vector<ScreenBox> VisibleButtons() {
    engine::UiSystem::Get().UpdateCanvases();
    std::vector<engine::Button*> buttons;
    engine::GameObject::Find("Level Canvas")->GetComponentsInChildren(buttons, false);
    std::vector<ScreenBox> boxes;
    for (const engine::Button* button : buttons) boxes.push_back(BoxOf(*button));
    return boxes;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(MergeLevel, TheBattleCanvasButtonsStandApartWithRoomBetweenTheAmmoButtons) {
    // A player past the bomb's unlock with a bomb ready sees both ammunition buttons.
    Store().SetPref(Template::Scriptable::Prefs::CompletedLevels, 12);
    Open();
    ASSERT_TRUE(app.ClickButton("Start Button"));
    Kelmor_Game::Bomb::BombAdder::Instance()->AddBullet();
    Template::Managers::UIManager::Instance()->weaponOpener->TurnCheck();
    app.Step(2);
    const std::vector<ScreenBox> boxes = VisibleButtons();
    ASSERT_GE(boxes.size(), 3u) << "options, arrow and bomb at least";
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j]))
                << boxes[i].button->GetGameObject().Name() << " overlaps "
                << boxes[j].button->GetGameObject().Name();

    const auto named = [&](const char* holder) {
        return *std::find_if(boxes.begin(), boxes.end(), [holder](const ScreenBox& box) {
            return box.button->GetTransform().Parent()->GetGameObject().Name() == holder ||
                   box.button->GetGameObject().Name() == holder;
        });
    };
    const ScreenBox arrow = named("Arrow Button");
    const ScreenBox bomb = named("Bomb Button");
    // 100 reference pixels of the 2208-high layout, in the test's window.
    const float reference = static_cast<float>(engine::Screen::Height()) / 2208.0f;
    EXPECT_GE(arrow.min.y - bomb.max.y, 100.0f * reference * 0.99f);
    EXPECT_GE(arrow.max.x - arrow.min.x, 100.0f * reference * 0.99f) << "a thumb-sized target";
}

}  // namespace
}  // namespace mergetest
