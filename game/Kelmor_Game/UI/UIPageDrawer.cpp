#include "game/Kelmor_Game/UI/UIPageDrawer.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiTweens.h"

namespace Kelmor_Game::UI {

namespace {

constexpr float SlideSeconds = 0.2f;
constexpr float ArrowSeconds = 0.1f;
constexpr float HiddenScale = 0.001f;

void ScaleArrow(const engine::Handle<engine::GameObject>& arrow, bool shown) {
    engine::GameObject* found = arrow.Get();
    if (!found) return;
    engine::TransformTweens::Scale(found->GetTransform(), shown ? 1.0f : HiddenScale, ArrowSeconds)
        .SetLink(*found);
}

}  // namespace

int UIPageDrawer::CalcPages(int count) {
    return count <= 0 ? 0 : (count + PerPage - 1) / PerPage;
}

void UIPageDrawer::DrawPages(int pagesCount) {
    engine::RectTransform* strip = pageHolder.Get();
    if (!strip || !page || !spawnButton) return;
    for (int p = 0; p < pagesCount; ++p) {
        engine::RectTransform& made = page(*strip);
        made.GetGameObject().SetActive(true);
        pages.emplace_back(&made);
        // Page p stands p widths along the strip; OpenPage slides the strip to centre one.
        made.SetAnchoredPosition({static_cast<float>(p) * PageWidth(), made.AnchoredPosition().y});
        for (int k = 0; k < PerPage; ++k) {
            UIChangeButton& button = spawnButton(made);
            button.GetGameObject().SetActive(true);
            button.ID = p * PerPage + k;
            OnSkinDrawed(button.ID, button.GetGameObject(), button);
        }
    }
    OpenPage(0);
    UpdateSelect();
}

float UIPageDrawer::PageWidth() const {
    if (pages.empty()) return 0.0f;
    const engine::RectTransform* first = pages.front().Get();
    const auto* grid = first ? first->GetGameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    return grid ? 3.0f * grid->cellSize.x : 0.0f;
}

void UIPageDrawer::OpenPage(int id) {
    const int count = static_cast<int>(pages.size());
    engine::RectTransform* strip = pageHolder.Get();
    if (count > 1 && strip) {
        engine::UiTweens::AnchorPos(
            *strip, {(0.5f - static_cast<float>(id)) * PageWidth(), strip->AnchoredPosition().y},
            SlideSeconds)
            .SetLink(strip->GetGameObject());
    }
    ScaleArrow(leftBtn, count > 1 && id > 0);
    ScaleArrow(rightBtn, count > 1 && id < count - 1);
    currentPage = id;
}

void UIPageDrawer::NextPage() {
    if (pages.empty()) return;
    OpenPage(std::min(currentPage + 1, static_cast<int>(pages.size()) - 1));
}

void UIPageDrawer::PrevPage() {
    if (pages.empty()) return;
    OpenPage(std::max(currentPage - 1, 0));
}

void UIPageDrawer::UpdateItems() {
    for (const engine::Handle<UIChangeButton>& item : items)
        if (UIChangeButton* button = item.Get()) button->CheckLock();
}

void UIPageDrawer::OnSkinDrawed(int, engine::GameObject&, UIChangeButton&) {}

}  // namespace Kelmor_Game::UI
