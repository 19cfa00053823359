#include "game/Scenes/detail/PagedListParts.h"

#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIPageDrawer.h"

namespace Scenes::detail {

namespace UiKit = engine::UiKit;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using namespace engine::Anchors;

const Color PagedListParts::Tile = engine::Colors::FromHex("#2F4C8F");

namespace {
const Color Shade{0.02f, 0.03f, 0.08f, 0.55f};
}  // namespace

RectTransform& PagedListParts::Page(RectTransform& strip) {
    RectTransform& page = UiKit::Element(strip, "Page", {0.0f, 0.5f}, {0.0f, 0.0f}, {PageWidth, PageWidth});
    page.SetPivot({0.5f, 0.5f});
    auto& grid = page.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = Vector2(Cell);
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    return page;
}

engine::GameObject& PagedListParts::Mark(RectTransform& tile, std::string_view name, engine::SpriteId sprite,
                                         Vector2 anchor, Vector2 size) {
    Image& mark =
        UiKit::Picture(tile, name, sprite, anchor, anchor == Centre ? Vector2(0.0f) : Vector2(-8.0f), size);
    mark.raycastTarget = false;
    mark.GetGameObject().SetActive(false);
    return mark.GetGameObject();
}

engine::GameObject& PagedListParts::ComingSoon(RectTransform& tile) {
    // Told apart by its word and the missing picture, not only by the shade.
    Image& shade = UiKit::Picture(tile, "Coming Soon", engine::SpriteId::Panel, Centre, {0.0f, 0.0f},
                                  Vector2(TileSize), Shade);
    shade.raycastTarget = false;
    UIBuild::Localize(
        UiKit::Label(shade.GetRectTransform(), "Label", "", 42.0f, Centre, {0.0f, 0.0f}, {168.0f, 130.0f},
                     Kelmor_Game::UI::Look::FittedLabel.WithColor(Color(1.0f))),
        "weapon_soon");
    shade.GetGameObject().SetActive(false);
    return shade.GetGameObject();
}

engine::GameObject& PagedListParts::Arrow(RectTransform& panel, std::string_view name, float side,
                                          Kelmor_Game::UI::UIPageDrawer& drawer, Vector2 anchor,
                                          Vector2 position, float diameter) {
    // The drawn arrow points up and right; turned, it points along its side.
    engine::Button& arrow = UIBuild::IconButton(panel, name, Kelmor_Game::UI::GameSprite::Arrow, Tile, anchor,
                                                position, diameter);
    if (auto* icon = arrow.GetGameObject().GetComponentInChildren<Image>(true))
        icon->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, side > 0.0f ? -45.0f : 135.0f});
    arrow.onClick.AddListener([&drawer, side] {
        if (side > 0.0f) {
            drawer.NextPage();
        } else {
            drawer.PrevPage();
        }
    });
    return arrow.GetGameObject();
}

}  // namespace Scenes::detail
