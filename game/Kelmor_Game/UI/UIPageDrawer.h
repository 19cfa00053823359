#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/Kelmor_Game/UI/UIChangeButton.h"

namespace Kelmor_Game::UI {

/// A list of buttons in pages of 3 x 3 on a strip that slides sideways, with arrows to the
/// neighbouring pages. Lists of skins and weapons derive from it and fill the buttons.
class UIPageDrawer : public engine::Behaviour {
public:
    /// Buttons on one page.
    static constexpr int PerPage = 9;
    /// Builds one empty page under the strip: a 3 x 3 grid centred on the strip's left edge.
    using PageTemplate = std::function<engine::RectTransform&(engine::RectTransform& strip)>;
    /// Builds one button under a page.
    using ButtonTemplate = std::function<UIChangeButton&(engine::RectTransform& page)>;

    /// The page template.
    PageTemplate page;
    /// The strip the pages stand on, side by side.
    engine::Handle<engine::RectTransform> pageHolder;
    /// The button template.
    ButtonTemplate spawnButton;
    /// The arrows to the previous and the next page.
    engine::Handle<engine::GameObject> leftBtn;
    engine::Handle<engine::GameObject> rightBtn;
    /// The page shown.
    int currentPage = 0;
    /// The buttons that stand for an item.
    std::vector<engine::Handle<UIChangeButton>> items;
    /// The pages, in order.
    std::vector<engine::Handle<engine::RectTransform>> pages;

    /// Pages needed for `count` items.
    static int CalcPages(int count);
    /// Builds `pagesCount` pages of buttons numbered page x 9 + place, then opens the first.
    void DrawPages(int pagesCount);
    /// Slides to page `id` and shows the arrows that lead somewhere.
    void OpenPage(int id);
    /// Opens the next page, if there is one.
    void NextPage();
    /// Opens the previous page, if there is one.
    void PrevPage();
    /// Refreshes the locked look of every item.
    void UpdateItems();

protected:
    /// Fills the button `changeBtn` (on `btn`) just made for `id`.
    virtual void OnSkinDrawed(int id, engine::GameObject& btn, UIChangeButton& changeBtn);
    /// Shows which item is chosen.
    virtual void UpdateSelect() {}

private:
    float PageWidth() const;
};

}  // namespace Kelmor_Game::UI
