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
#include "game/Scenes/detail/PagedListParts.h"

namespace Scenes {

namespace {

using namespace detail::PagedListParts;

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

constexpr Vector2 PanelSize{1000.0f, 960.0f};

Kelmor_Game::UI::UIChangeButton& WeaponButton(RectTransform& page) {
    RectTransform& cell = UiKit::Element(page, "Weapon", TopLeft, {0.0f, 0.0f}, Vector2(Cell));
    Image& tile =
        UiKit::Picture(cell, "Tile", SpriteId::Panel, Centre, {0.0f, 0.0f}, Vector2(TileSize), Tile);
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

void Pages(RectTransform& panel, UIWeaponDrawer& drawer) {
    RectTransform& view = UiKit::Element(panel, "Pages", Centre, {0.0f, -30.0f}, {PageWidth, PageWidth});
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    RectTransform& strip =
        UiKit::Element(view, "Strip", {0.0f, 0.5f}, {PageWidth / 2.0f, 0.0f}, {0.0f, PageWidth});
    drawer.pageHolder = &strip;
    drawer.page = Page;
    drawer.spawnButton = WeaponButton;
    const float arrowX = PageWidth / 2.0f + 60.0f;
    drawer.leftBtn = &Arrow(panel, "Previous Page", -1.0f, drawer, Centre, {-arrowX, -30.0f}, 110.0f);
    drawer.rightBtn = &Arrow(panel, "Next Page", 1.0f, drawer, Centre, {arrowX, -30.0f}, 110.0f);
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
