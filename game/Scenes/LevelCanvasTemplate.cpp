#include "game/Scenes/LevelCanvasTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/render/Colors.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/Bomb/BombButton.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/SuperWeapons/SuperWeaponManager.h"
#include "game/Kelmor_Game/SuperWeapons/UIWeaponEnabler.h"
#include "game/Kelmor_Game/UI/ButtonStart.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/HandedSide.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/OptionsPanel.h"
#include "game/Kelmor_Game/UI/PausePanel.h"
#include "game/Kelmor_Game/UI/PopupWindows.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIButtons.h"
#include "game/Kelmor_Game/UI/UIRouletteLogic.h"
#include "game/Kelmor_Game/UI/UISideButtonsHider.h"
#include "game/Kelmor_Game/UI/UIStartButtonDisabler.h"
#include "game/Kelmor_Game/UI/UIWindowsOpener.h"
#include "game/Scenes/ChestRoomTemplate.h"
#include "game/Scenes/CoinCanvasTemplate.h"
#include "game/Scenes/HitMarksTemplate.h"
#include "game/Scenes/MergeCanvasTemplate.h"
#include "game/Scenes/MergeTutorTemplate.h"
#include "game/Scenes/MissionsTemplate.h"
#include "game/Scenes/ReadoutsTemplate.h"
#include "game/Scenes/RouletteTemplate.h"
#include "game/Scenes/SkinsWindowTemplate.h"
#include "game/Scenes/SuperWeaponSettings.h"
#include "game/Scenes/WeaponUnlockTemplate.h"
#include "game/Scenes/WeaponWindowTemplate.h"
#include "game/Scenes/detail/MissionButtonHighlight.h"
#include "game/Template/Managers/Initer.h"
#include "game/Template/Managers/UIManager.h"
#include "game/Template/Tweaks/UIAnimate.h"

namespace Scenes {

namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
namespace UiKit = engine::UiKit;
using engine::Color;
namespace Colors = engine::Colors;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
using Template::Managers::UIManager;
namespace GameSprite = Kelmor_Game::UI::GameSprite;

namespace {

using namespace engine::Anchors;
const Color Dim{0.03f, 0.05f, 0.12f, 0.72f};

Color Hex(const char* hex) {
    return Colors::FromHex(hex);
}

void LevelLabel(RectTransform& root, UIManager& ui) {
    UiKit::Picture(root, "Level Plate", SpriteId::Panel, Top, {0.0f, -120.0f}, {540.0f, 120.0f},
                   Color(0.0f, 0.0f, 0.0f, 0.35f))
        .raycastTarget = false;
    ui.levelCount =
        &UiKit::Label(root, "Level Count", "", 72.0f, Top, {0.0f, -120.0f}, {480.0f, 110.0f}, Look::OneLine);
}

void TopButtons(RectTransform& root, UIManager& ui) {
    UIBuild::IconButton(root, "Options Button", SpriteId::Gear, Hex("#3D6FB6"), TopRight, {-110.0f, -120.0f},
                        150.0f)
        .onClick.AddListener([&ui] { ui.OpenOptions(); });
    // A developer control, shown only in developer builds; keyed like every other caption.
    engine::Button& cheat = UIBuild::CanvasButton(root, "Cheat Button", "", Hex("#6C3483"), TopLeft,
                                                  {170.0f, -120.0f}, {280.0f, 120.0f}, 48.0f);
    UIBuild::Localize(UIBuild::ButtonLabel(cheat), "cheat_win");
    cheat.onClick.AddListener([&ui] { ui.Win(); });
    ui.cheatButton = &cheat.GetTransform().Parent()->GetGameObject();
}

engine::GameObject& SideButtons(RectTransform& root) {
    RectTransform& side =
        UiKit::Element(root, "Side Buttons", {0.0f, 0.5f}, {110.0f, 190.0f}, {160.0f, 620.0f});
    auto& hider = side.GetGameObject().AddComponent<Kelmor_Game::UI::UISideButtonsHider>();
    Kelmor_Game::UI::HandedSide::Mark(side.GetGameObject());
    engine::Button& missions = UIBuild::IconButton(side, "Missions Button", GameSprite::Star, Hex("#F2A516"),
                                                   Top, {0.0f, 0.0f}, 140.0f);
    detail::AddMissionButtonHighlight(missions.GetGameObject(), hider);
    // Four buttons a tap's gap apart; the weapons window adds the last one.
    UIBuild::IconButton(side, "Skins Button", GameSprite::Helmet, Hex("#2E9E6A"), Top, {0.0f, -160.0f},
                        140.0f);
    UIBuild::IconButton(side, "Chests Button", GameSprite::Chest, Hex("#B0642A"), Top, {0.0f, -320.0f},
                        140.0f);
    return side.GetGameObject();
}

engine::GameObject& BulletButtons(RectTransform& root, Kelmor_Game::UI::UIButtons& buttons) {
    // The two buttons sit at the column's ends with a thumb's width of gap between them.
    RectTransform& ammo =
        UiKit::Element(root, "Bullet Buttons", BottomRight, {-130.0f, 360.0f}, {180.0f, 460.0f});
    Kelmor_Game::UI::HandedSide::Mark(ammo.GetGameObject());
    UIBuild::IconButton(ammo, "Arrow Button", GameSprite::Arrow, Hex("#3D6FB6"), Top, {0.0f, 0.0f}, 170.0f)
        .onClick.AddListener([&buttons] { buttons.ChangeSelection(0); });
    engine::Button& bomb = UIBuild::IconButton(ammo, "Bomb Button", GameSprite::Bomb, Hex("#5B5F6B"), Bottom,
                                               {0.0f, 0.0f}, 170.0f);
    bomb.onClick.AddListener([&buttons] { buttons.ChangeSelection(1); });
    Kelmor_Game::Bomb::BombButton::AddTo(bomb);
    ammo.GetGameObject().SetActive(false);
    return ammo.GetGameObject();
}

/// A press on the canvas's buttons is no aim: the player's bastion asks the canvas first.
void HitTestTheCanvas() {
    auto hits = std::make_shared<std::vector<engine::RaycastResult>>();
    Kelmor_Game::Gameplay::Player_Bastion::canvasRaycaster() = [hits](Vector2 at) {
        engine::EventSystem::Get().RaycastAll(at, *hits);
        return !hits->empty();
    };
}

engine::Button& StartButton(RectTransform& root, Kelmor_Game::UI::UIButtons& buttons,
                            engine::GameObject& side, engine::GameObject& ammo) {
    engine::Button& start = UIBuild::CanvasButton(root, "Start Button", "", Hex("#3FB649"), Bottom,
                                                  {0.0f, 330.0f}, {560.0f, 190.0f}, 96.0f);
    UIBuild::Localize(UIBuild::ButtonLabel(start), "start");
    engine::GameObject& shown = start.GetTransform().Parent()->GetGameObject();
    shown.AddComponent<Kelmor_Game::UI::ButtonStart>();
    const engine::Handle<engine::GameObject> sideButtons = &side;
    const engine::Handle<engine::GameObject> self = &shown;
    start.onClick.AddListener([&buttons, sideButtons, self, &ammo] {
        buttons.StartGame();
        if (engine::GameObject* found = self.Get()) found->SetActive(false);
        if (engine::GameObject* found = sideButtons.Get()) found->SetActive(false);
        ammo.SetActive(true);
    });
    return start;
}

void TapToPlay(RectTransform& root, UIManager& ui) {
    engine::TextLabel& hint =
        UIBuild::Localize(UiKit::Label(root, "Tap To Play", "", 80.0f, Centre, {0.0f, -200.0f},
                                       {1100.0f, 140.0f}, Look::OneLine),
                          "tap_to_play");
    auto& animate = hint.GetGameObject().AddComponent<Template::Tweaks::UIAnimate>();
    const engine::Handle<engine::TextLabel> label = &hint;
    animate.forward = [label] {
        if (engine::TextLabel* found = label.Get())
            engine::UiTweens::Fade(*found, 0.0f, 0.3f).OnComplete([label] {
                if (engine::TextLabel* faded = label.Get()) faded->GetGameObject().SetActive(false);
            });
    };
    ui.tapToPlay = &animate;
}

/// A result screen's panel, and its pictures under the title.
struct ResultParts {
    RectTransform& panel;
    RectTransform& decor;
};

ResultParts ResultPanel(RectTransform& screen, std::string_view titleKey, const Color& color, SpriteId icon) {
    UiKit::Fill(screen, "Backdrop", Dim);
    engine::Image& panel =
        UiKit::Picture(screen, "Panel", SpriteId::PanelOutlined, Centre, {0.0f, 60.0f}, {940.0f, 1000.0f});
    RectTransform& rect = panel.GetRectTransform();
    UiKit::Picture(rect, "Ribbon", SpriteId::Panel, Top, {0.0f, 0.0f}, {1000.0f, 200.0f}, color);
    UIBuild::Localize(
        UiKit::Label(rect, "Title", "", 110.0f, Top, {0.0f, 0.0f}, {960.0f, 180.0f}, Look::Label), titleKey);
    RectTransform& decor = UiKit::Stretched(rect, "Decor");
    UiKit::Picture(decor, "Icon", icon, Centre, {0.0f, 185.0f}, {230.0f, 230.0f});
    return {rect, decor};
}

engine::GameObject& WinScreen(RectTransform& root, UIManager& ui) {
    RectTransform& screen = RectTransform::Create("Win UI", &root);
    screen.Stretch();
    const ResultParts parts = ResultPanel(screen, "victory", Hex("#F2A516"), GameSprite::Star);
    RectTransform& panel = parts.panel;
    UiKit::Picture(parts.decor, "Star Left", GameSprite::Star, Centre, {-250.0f, 110.0f}, {180.0f, 180.0f});
    UiKit::Picture(parts.decor, "Star Right", GameSprite::Star, Centre, {250.0f, 110.0f}, {180.0f, 180.0f});
    engine::Button& next = UIBuild::CanvasButton(panel, "Next Button", "", Hex("#3FB649"), Bottom,
                                                 {0.0f, 150.0f}, {520.0f, 170.0f}, 88.0f);
    UIBuild::Localize(UIBuild::ButtonLabel(next), "next");
    engine::Button* nextButton = &next;
    next.onClick.AddListener([&ui, nextButton] { ui.NextAds(nextButton); });
    ui.nextBtn = &next;
    RouletteTemplate::AddTo(panel, next, parts.decor.GetGameObject(), ui);
    // Built hidden: the screen's controls must not wake before the level ends.
    screen.GetGameObject().SetActive(false);
    return screen.GetGameObject();
}

engine::GameObject& LoseScreen(RectTransform& root, UIManager& ui) {
    RectTransform& screen = RectTransform::Create("Death UI", &root);
    screen.Stretch();
    RectTransform& panel = ResultPanel(screen, "defeat", Hex("#C0392B"), GameSprite::Skull).panel;
    UIBuild::Localize(UiKit::Label(panel, "Hint", "", 40.0f, Centre, {0.0f, 35.0f}, {880.0f, 66.0f},
                                   Look::BodyText.WithColor(Look::PanelInk)),
                      "half_reward");
    engine::Button& restart = UIBuild::CanvasButton(panel, "Restart Button", "", Hex("#E67E22"), Bottom,
                                                    {0.0f, 150.0f}, {560.0f, 170.0f}, 84.0f);
    UIBuild::Localize(UIBuild::ButtonLabel(restart), "restart");
    restart.onClick.AddListener([&ui] { ui.Restart(); });
    screen.GetGameObject().SetActive(false);
    return screen.GetGameObject();
}

engine::GameObject& CoinBadge(RectTransform& root) {
    engine::Image& badge = UiKit::Picture(root, "Coins Add", SpriteId::Panel, Centre, {0.0f, -10.0f},
                                          {520.0f, 140.0f}, Color(0.0f, 0.0f, 0.0f, 0.45f));
    badge.raycastTarget = false;
    UiKit::Label(badge.GetRectTransform(), "Amount", "+0<sprite=15>", 90.0f, Centre, {0.0f, 0.0f},
                 {500.0f, 130.0f}, Look::Label);
    badge.GetGameObject().SetActive(false);
    return badge.GetGameObject();
}

// Appends the objects in the order given. Without an Initer in the scene nothing is queued and the
// canvas is still built, but then its managers are not started from here.
void JoinIniter(std::initializer_list<Template::Managers::InitObject*> objects) {
    auto* initer = engine::FindObjectOfType<Template::Managers::Initer>();
    if (!initer) return;
    for (Template::Managers::InitObject* object : objects) initer->startablescustom.emplace_back(object);
}

}  // namespace

void LevelCanvasTemplate::Register() {
    engine::Templates::Register(std::string(Name), &LevelCanvasTemplate::Build);
    CoinCanvasTemplate::Register();
}

engine::GameObject& LevelCanvasTemplate::Build() {
    RectTransform& root = RectTransform::Create("Level Canvas");
    engine::GameObject& object = root.GetGameObject();
    object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = 0.5f;
    auto& buttons = object.AddComponent<Kelmor_Game::UI::UIButtons>();
    auto& opener = object.AddComponent<Kelmor_Game::UI::UIWindowsOpener>();
    UIManager& ui = object.AddComponent<UIManager>();

    LevelLabel(root, ui);
    TopButtons(root, ui);
    const CoinCanvasTemplate::Counters counters = CoinCanvasTemplate::AddCounters(root);
    engine::GameObject& side = SideButtons(root);
    engine::GameObject& ammo = BulletButtons(root, buttons);
    engine::Button& start = StartButton(root, buttons, side, ammo);
    auto& disabler = object.AddComponent<Kelmor_Game::UI::UIStartButtonDisabler>();
    disabler.button = &start;
    MergeCanvasTemplate::Build(root, start);
    MergeTutorTemplate::AddTo(root, start.GetTransform().Parent()->GetGameObject());
    TapToPlay(root, ui);
    HitMarksTemplate::AddTo(root);
    ReadoutsTemplate::AddTo(root);
    ui.winUI = &WinScreen(root, ui);
    ui.deathUI = &LoseScreen(root, ui);
    ui.coinsAdd = &CoinBadge(root);
    auto& weapons = WeaponUnlockTemplate::AddTo(static_cast<RectTransform&>(ui.winUI->GetTransform()), root,
                                                SuperWeaponSettings::Shipped());
    ui.weaponOpener = &weapons;
    CoinCanvasTemplate::AddBurst(*ui.winUI, true);
    // The roulette holds the win screen's burst until the reward it books is known.
    if (auto* roulette = ui.winUI->GetComponentInChildren<Kelmor_Game::UI::UIRouletteLogic>(true))
        roulette->burst = ui.winUI->GetComponentInChildren<Kelmor_Game::UI::CoinExploder>(true);
    CoinCanvasTemplate::AddBurst(*ui.deathUI, false);
    engine::Image& locker = UiKit::Fill(root, "Locker UI", Color(0.0f, 0.0f, 0.0f, 0.0f));
    ui.lockerUI = &locker.GetRectTransform();
    locker.GetGameObject().SetActive(false);
    auto& weaponList = WeaponWindowTemplate::AddTo(root, static_cast<RectTransform&>(side.GetTransform()),
                                                   SuperWeaponSettings::Shipped());
    MissionsTemplate::AddTo(root, side);
    ChestRoomTemplate::AddTo(root, ui);
    auto& skinsView = SkinsWindowTemplate::AddTo(root, static_cast<RectTransform&>(side.GetTransform()));
    Kelmor_Game::UI::PausePanel::AddTo(root, ui);
    Kelmor_Game::UI::PopupWindows::AddTo(root);
    Kelmor_Game::UI::OptionsPanel::AddTo(root);
    JoinIniter({&ui, &opener, &disabler, &counters.money, &counters.keys, &weapons, &weaponList, &skinsView});
    HitTestTheCanvas();
    return object;
}

}  // namespace Scenes
