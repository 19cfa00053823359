#include "game/Scenes/SkinsWindowTemplate.h"

#include "engine/figures/Parts.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/Skins/SkinsAd.h"
#include "game/Kelmor_Game/UI/Skins/SkinsCameraRotate.h"
#include "game/Kelmor_Game/UI/Skins/SkinsRendererTextureResizer.h"
#include "game/Kelmor_Game/UI/Skins/SkinsViewer.h"
#include "game/Kelmor_Game/UI/Skins/SkinsWindow.h"
#include "game/Kelmor_Game/UI/Skins/UIChangeSkinButton.h"
#include "game/Kelmor_Game/UI/Skins/UISkinsDawer.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Kelmor_Game/UI/WindowShell.h"
#include "game/Scenes/detail/PagedListParts.h"

namespace Scenes {

namespace {

using namespace detail::PagedListParts;

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
using engine::Vector3;
using Kelmor_Game::UI::WindowAnimations;
namespace Skins = Kelmor_Game::UI::Skins;
namespace UiKit = engine::UiKit;
namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
namespace WindowShell = Kelmor_Game::UI::WindowShell;
using namespace engine::Anchors;

constexpr Vector2 PanelSize{1120.0f, 1820.0f};
// Top edges: the view fills the panel's top under the title; the pages and the video button follow.
constexpr float PreviewTop = -140.0f;
constexpr Vector2 PreviewSize{1000.0f, 680.0f};
constexpr float PagesTop = -860.0f;
constexpr float ArrowSize = 110.0f;
const Color Video = engine::Colors::FromHex("#6C3483");
const Color Wear = engine::Colors::FromHex("#3FB649");
const Color Quiet = engine::Colors::FromHex("#34495E");

// The view looks back at the bastion's front from above, a tower's height away.
const Vector3 ViewFrom{0.0f, 8.0f, -13.0f};
const Vector3 ViewAngles{25.0f, 0.0f, 0.0f};
constexpr float ViewField = 40.0f;
constexpr float SwipeSpeed = 8.0f;
constexpr float CoastSlowing = 6.0f;

/// The skins view's look: a clear evening with the sun behind the viewer.
Kelmor_Game::Env::FogOptions ViewLook() {
    Kelmor_Game::Env::FogOptions look;
    look.color = engine::Colors::FromHex("#9FB7D9");
    look.min = 25.0f;
    look.max = 90.0f;
    look.lightRot = {45.0f, 200.0f, 0.0f};
    look.shadowLength = 30;
    return look;
}

/// The parts every skin button shares, wired to the window and the list.
struct ButtonParts {
    engine::Handle<Skins::SkinsWindow> window;
    engine::Handle<Skins::UISkinsDawer> drawer;
};

Kelmor_Game::UI::UIChangeButton& SkinButton(RectTransform& page, const ButtonParts& parts) {
    RectTransform& cell = UiKit::Element(page, "Skin", TopLeft, {0.0f, 0.0f}, Vector2(Cell));
    Image& tile =
        UiKit::Picture(cell, "Tile", SpriteId::Panel, Centre, {0.0f, 0.0f}, Vector2(TileSize), Tile);
    auto& button = cell.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &tile;
    auto& skin = cell.GetGameObject().AddComponent<Skins::UIChangeSkinButton>();
    skin.btn = &button;
    skin.skins = parts.window;
    RectTransform& frame = tile.GetRectTransform();
    RectTransform& picture = UiKit::Element(frame, "Picture", Centre, {0.0f, 0.0f}, {196.0f, 196.0f});
    auto& raw = picture.GetGameObject().AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    skin.icon = &raw;
    skin.comingSoon = &ComingSoon(frame);
    skin.lockImage = &Mark(frame, "Lock", GameSprite::Lock, Centre, {120.0f, 120.0f});
    skin.select = &Mark(frame, "Select", SpriteId::Check, TopRight, {70.0f, 70.0f});
    const engine::Handle<Skins::UIChangeSkinButton> self = &skin;
    button.onClick.AddListener([self, drawer = parts.drawer] {
        if (Skins::UIChangeSkinButton* pressed = self.Get()) pressed->ActiveSkin();
        if (Skins::UISkinsDawer* list = drawer.Get()) list->UpdateSelect();
    });
    return skin;
}

void Pages(RectTransform& panel, Skins::UISkinsDawer& drawer, Skins::SkinsWindow& window) {
    RectTransform& view = UiKit::Element(panel, "Pages", Top, {0.0f, PagesTop}, {PageWidth, PageWidth});
    const float arrowTop = PagesTop - PageWidth / 2.0f + ArrowSize / 2.0f;
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    RectTransform& strip =
        UiKit::Element(view, "Strip", {0.0f, 0.5f}, {PageWidth / 2.0f, 0.0f}, {0.0f, PageWidth});
    drawer.pageHolder = &strip;
    drawer.page = Page;
    drawer.spawnButton =
        [parts = ButtonParts{&window, &drawer}](RectTransform& page) -> Kelmor_Game::UI::UIChangeButton& {
        return SkinButton(page, parts);
    };
    const float arrowX = PageWidth / 2.0f + 60.0f;
    drawer.leftBtn = &Arrow(panel, "Previous Skins", -1.0f, drawer, Top, {-arrowX, arrowTop}, ArrowSize);
    drawer.rightBtn = &Arrow(panel, "Next Skins", 1.0f, drawer, Top, {arrowX, arrowTop}, ArrowSize);
}

/// The view's rig: a pivot in front of the bastion, a point that looks back at it, and the
/// camera, which draws into the window's preview.
Skins::SkinsCameraRotate& ViewRig(engine::Camera*& lens) {
    engine::GameObject& rig = engine::GameObject::Create("Skins View");
    engine::GameObject& point = engine::figures::Node(rig.GetTransform(), "Skins View Point", ViewFrom);
    point.GetTransform().SetLocalEulerAngles(ViewAngles);
    engine::GameObject& eye = engine::figures::Node(point.GetTransform(), "Skins View Camera", Vector3(0.0f));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = ViewField;
    camera.backgroundColor = ViewLook().color;
    lens = &camera;
    auto& turn = rig.AddComponent<Skins::SkinsCameraRotate>();
    turn.speed = SwipeSpeed;
    turn.gravity = CoastSlowing;
    turn.camera = &camera;
    turn.center = &rig.GetTransform();
    turn.preview = &rig;
    rig.SetActive(false);
    return turn;
}

/// The preview in the panel; its picture is sized on a twin outside the panel, which is
/// still growing from nothing when the window first opens.
void Preview(RectTransform& root, RectTransform& panel, engine::Camera& lens) {
    Image& frame = UiKit::Picture(panel, "Skins Preview Frame", SpriteId::Panel, Top, {0.0f, PreviewTop},
                                  PreviewSize + Vector2(24.0f), Tile);
    frame.raycastTarget = false;
    RectTransform& area =
        UiKit::Element(frame.GetRectTransform(), "Skins Preview", Centre, {0.0f, 0.0f}, PreviewSize);
    auto& picture = area.GetGameObject().AddComponent<engine::RawImage>();
    picture.raycastTarget = false;
    RectTransform& measure = UiKit::Element(root, "Skins Preview Size", Centre, {0.0f, 0.0f}, PreviewSize);
    auto& resizer = measure.GetGameObject().AddComponent<Skins::SkinsRendererTextureResizer>();
    resizer.previewRect = &measure;
    resizer.camera = &lens;
    resizer.image = &picture;
}

engine::Button& PanelButton(RectTransform& parent, std::string_view name, std::string_view key,
                            const Color& colour, Vector2 anchor, Vector2 at, Vector2 size) {
    engine::Button& button = UIBuild::PanelButton(parent, name, "", colour, anchor, at, size);
    UIBuild::Localize(UIBuild::ButtonLabel(button), key);
    return button;
}

/// The prize of a video: the new skin's picture, a button to wear it and one to go on.
void Congrats(RectTransform& panel, Skins::SkinsAd& ad) {
    Image& body = UiKit::Picture(panel, "Skin Won", SpriteId::PanelOutlined, Centre, {0.0f, -70.0f},
                                 {1000.0f, 1640.0f}, Look::Panel);
    RectTransform& face = body.GetRectTransform();
    UIBuild::Localize(UiKit::Label(face, "Skin Won Title", "", 90.0f, Top, {0.0f, -110.0f}, {900.0f, 160.0f},
                                   Look::BodyText.WithColor(Look::PanelInk)),
                      "chest_new_skin");
    RectTransform& picture =
        UiKit::Element(face, "Skin Won Picture", Centre, {0.0f, 60.0f}, {700.0f, 700.0f});
    auto& raw = picture.GetGameObject().AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    ad.icon = &raw;
    Skins::SkinsAd* owner = &ad;
    PanelButton(face, "Skin Won Wear", "equip", Wear, Bottom, {0.0f, 290.0f}, {600.0f, 160.0f})
        .onClick.AddListener([owner] { owner->WearWon(); });
    engine::GameObject* shown = &body.GetGameObject();
    PanelButton(face, "Skin Won Close", "close", Quiet, Bottom, {0.0f, 110.0f}, {480.0f, 130.0f})
        .onClick.AddListener([shown] { shown->SetActive(false); });
    ad.congratsWindow = shown;
    shown->SetActive(false);
}

void VideoOffer(RectTransform& panel, Skins::SkinsAd& ad) {
    // The holder keeps the button and its shadow together, so the offer hides whole.
    RectTransform& offer = UiKit::Element(panel, "Skin Video", Bottom, {0.0f, 20.0f}, {840.0f, 190.0f});
    engine::Button& video = PanelButton(offer, "Skin Video Button", "skins_random", Video, Centre,
                                        {0.0f, 0.0f}, {760.0f, 150.0f});
    ad.randomSkinButton = &video;
    ad.offer = &offer.GetGameObject();
    // The note stands on a plate of the panel's cream, in the offer's place.
    Image& plate = UiKit::Picture(panel, "Skins All Owned", SpriteId::Panel, Bottom, {0.0f, 20.0f},
                                  {980.0f, 190.0f}, Look::Panel);
    plate.raycastTarget = false;
    UIBuild::Localize(UiKit::Label(plate.GetRectTransform(), "Label", "", 56.0f, Centre, {0.0f, 0.0f},
                                   {920.0f, 150.0f}, Look::BodyText.WithColor(Look::PanelInk)),
                      "skins_all_owned");
    ad.allOwned = &plate.GetGameObject();
    plate.GetGameObject().SetActive(false);
    Skins::SkinsAd* owner = &ad;
    video.onClick.AddListener([owner] { owner->AddSkin(); });
}

/// What opening and closing the window does to the level.
void Wire(WindowAnimations& animations, Skins::SkinsWindow& window, Skins::UISkinsDawer& drawer,
          Skins::SkinsAd& ad, Skins::SkinsCameraRotate& rig) {
    engine::GameObject* view = &rig.GetGameObject();
    animations.OnShow.AddListener([&animations, &window, &drawer, &ad, view] {
        // The studio wakes with the scene, after the canvas is built.
        if (Skins::SkinsViewer* studio = Skins::SkinsViewer::GetInstance()) {
            studio->drawer = &drawer;
            studio->window = &animations;
            studio->Init();
        }
        window.ActiveMain(false);
        window.ResetPosToPlayer(view->GetTransform());
        view->SetActive(true);
        drawer.UpdateItems();
        drawer.UpdateSelect();
        ad.Refresh();
    });
    animations.OnHide.AddListener([&window, &ad, view] {
        window.ActiveMain(true);
        view->SetActive(false);
        if (engine::GameObject* prize = ad.congratsWindow.Get()) prize->SetActive(false);
    });
}

}  // namespace

Template::Managers::InitObject& SkinsWindowTemplate::AddTo(RectTransform& canvas,
                                                           RectTransform& sideButtons) {
    const WindowShell::Shell shell = WindowShell::MakeShell(canvas, "Skins Window", PanelSize, "skins",
                                                            engine::Colors::FromHex("#2E9E6A"));
    auto& animations = WindowShell::Attach<WindowAnimations>(shell);
    engine::GameObject& root = shell.root->GetGameObject();
    auto& window = root.AddComponent<Skins::SkinsWindow>();
    window.skinsData = ViewLook();
    auto& drawer = root.AddComponent<Skins::UISkinsDawer>();
    auto& ad = root.AddComponent<Skins::SkinsAd>();
    ad.drawer = &drawer;
    ad.skins = &window;
    engine::Camera* lens = nullptr;
    Skins::SkinsCameraRotate& rig = ViewRig(lens);
    Preview(*shell.root, *shell.panel, *lens);
    Pages(*shell.panel, drawer, window);
    VideoOffer(*shell.panel, ad);
    WindowShell::AddCloseControls(shell, "Skins Close", animations);
    Congrats(*shell.panel, ad);
    Wire(animations, window, drawer, ad, rig);
    if (engine::Transform* button = sideButtons.Find("Skins Button"))
        if (auto* tap = button->GetGameObject().GetComponent<engine::Button>())
            tap->onClick.AddListener([&animations] { animations.ShowWindow(); });
    // Closed until its button opens it, so its controls take no touches.
    root.SetActive(false);
    return rig;
}

}  // namespace Scenes
