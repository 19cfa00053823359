#include "game/Scenes/WeaponWindowTemplate.h"

#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/SuperWeapons/SuperWeaponManager.h"
#include "game/Kelmor_Game/SuperWeapons/UIChangeWeapon.h"
#include "game/Kelmor_Game/SuperWeapons/UIWeaponDrawer.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Kelmor_Game/UI/WindowShell.h"
#include "game/Scenes/SuperWeaponSettings.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
using Kelmor_Game::SuperWeapons::SuperWeaponManager;
using Kelmor_Game::SuperWeapons::UIChangeWeapon;
using Kelmor_Game::SuperWeapons::UIWeaponDrawer;
namespace UiKit = engine::UiKit;
namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
using namespace engine::Anchors;

constexpr float Cell = 240.0f;
constexpr float PageWidth = 3.0f * Cell;
constexpr Vector2 PanelSize{1000.0f, 960.0f};
const Color Tile = engine::Colors::FromHex("#2F4C8F");
const Color Shade{0.02f, 0.03f, 0.08f, 0.55f};

RectTransform& Page(RectTransform& strip) {
    RectTransform& page = UiKit::Element(strip, "Page", {0.0f, 0.5f}, {0.0f, 0.0f}, {PageWidth, PageWidth});
    page.SetPivot({0.5f, 0.5f});
    auto& grid = page.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = Vector2(Cell);
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    return page;
}

/// A mark over the tile, hidden until the list turns it on.
engine::GameObject& Mark(RectTransform& tile, std::string_view name, SpriteId sprite, Vector2 anchor,
                         Vector2 size) {
    Image& mark =
        UiKit::Picture(tile, name, sprite, anchor, anchor == Centre ? Vector2(0.0f) : Vector2(-8.0f), size);
    mark.raycastTarget = false;
    mark.GetGameObject().SetActive(false);
    return mark.GetGameObject();
}

engine::GameObject& ComingSoon(RectTransform& tile) {
    // Told apart by its word and the missing icon, not only by the shade.
    Image& shade =
        UiKit::Picture(tile, "Coming Soon", SpriteId::Panel, Centre, {0.0f, 0.0f}, {216.0f, 216.0f}, Shade);
    shade.raycastTarget = false;
    UIBuild::Localize(UiKit::Label(shade.GetRectTransform(), "Label", "", 42.0f, Centre, {0.0f, 0.0f},
                                   {168.0f, 130.0f}, Look::FittedLabel.WithColor(Color(1.0f))),
                      "weapon_soon");
    shade.GetGameObject().SetActive(false);
    return shade.GetGameObject();
}

Kelmor_Game::UI::UIChangeButton& WeaponButton(RectTransform& page) {
    RectTransform& cell = UiKit::Element(page, "Weapon", TopLeft, {0.0f, 0.0f}, Vector2(Cell));
    Image& tile = UiKit::Picture(cell, "Tile", SpriteId::Panel, Centre, {0.0f, 0.0f}, {216.0f, 216.0f}, Tile);
    auto& button = cell.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &tile;
    auto& weapon = cell.GetGameObject().AddComponent<UIChangeWeapon>();
    weapon.btn = &button;
    RectTransform& frame = tile.GetRectTransform();
    Image& icon = UiKit::Picture(frame, "Icon", SpriteId::White, Centre, {0.0f, 0.0f}, {170.0f, 170.0f});
    icon.raycastTarget = false;
    weapon.spriteIcon = &icon;
    weapon.comingSoon = &ComingSoon(frame);
    weapon.lockImage = &Mark(frame, "Lock", GameSprite::Lock, Centre, {120.0f, 120.0f});
    weapon.select = &Mark(frame, "Select", SpriteId::Check, TopRight, {70.0f, 70.0f});
    return weapon;
}

engine::GameObject& Arrow(RectTransform& panel, std::string_view name, float side, UIWeaponDrawer& drawer) {
    // The drawn arrow points up and right; turned, it points along its side.
    engine::Button& arrow = UIBuild::IconButton(panel, name, GameSprite::Arrow, Tile, Centre,
                                                {side * (PageWidth / 2.0f + 60.0f), -30.0f}, 110.0f);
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

void Pages(RectTransform& panel, UIWeaponDrawer& drawer) {
    RectTransform& view = UiKit::Element(panel, "Pages", Centre, {0.0f, -30.0f}, {PageWidth, PageWidth});
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    RectTransform& strip =
        UiKit::Element(view, "Strip", {0.0f, 0.5f}, {PageWidth / 2.0f, 0.0f}, {0.0f, PageWidth});
    drawer.pageHolder = &strip;
    drawer.page = Page;
    drawer.spawnButton = WeaponButton;
    drawer.leftBtn = &Arrow(panel, "Previous Page", -1.0f, drawer);
    drawer.rightBtn = &Arrow(panel, "Next Page", 1.0f, drawer);
}

void OpenButton(RectTransform& sideButtons, Kelmor_Game::UI::WindowAnimations& window) {
    UIBuild::IconButton(sideButtons, "Weapons Button", GameSprite::Bomb, engine::Colors::FromHex("#5B5F6B"),
                        Bottom, {0.0f, 0.0f}, 140.0f)
        .onClick.AddListener([&window] { window.ShowWindow(); });
}

}  // namespace

SuperWeaponManager& WeaponWindowTemplate::AddTo(RectTransform& canvas, RectTransform& sideButtons,
                                                const SuperWeaponSettings& settings) {
    auto& manager = canvas.GetGameObject().AddComponent<SuperWeaponManager>();
    manager.weaponsList = settings.weapons;
    const Kelmor_Game::UI::WindowShell::Shell shell = Kelmor_Game::UI::WindowShell::MakeShell(
        canvas, "Weapons Window", PanelSize, "weapons_title", engine::Colors::FromHex("#6C3483"));
    auto& window = Kelmor_Game::UI::WindowShell::Attach<Kelmor_Game::UI::WindowAnimations>(shell);
    auto& drawer = shell.root->GetGameObject().AddComponent<UIWeaponDrawer>();
    drawer.manager = &manager;
    Pages(*shell.panel, drawer);
    Kelmor_Game::UI::WindowShell::AddCloseControls(shell, "Weapons Close", window);
    OpenButton(sideButtons, window);
    // Closed until its button opens it, so its controls take no touches.
    shell.root->GetGameObject().SetActive(false);
    return manager;
}

}  // namespace Scenes
