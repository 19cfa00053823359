#include "game/Scenes/MissionsTemplate.h"

#include "engine/core/Find.h"
#include "engine/render/Colors.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Kelmor_Game/UI/DailyMissions.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIChest.h"
#include "game/Kelmor_Game/UI/UIDailyMissions.h"
#include "game/Kelmor_Game/UI/UIMissionCoinExplode.h"
#include "game/Kelmor_Game/UI/UIMissionItem.h"
#include "game/Kelmor_Game/UI/UIQuestsDotIndicator.h"
#include "game/Kelmor_Game/UI/UISideButtonsHider.h"
#include "game/Kelmor_Game/UI/UITimer.h"
#include "game/Kelmor_Game/UI/WindowAnimations.h"
#include "game/Kelmor_Game/UI/WindowShell.h"
#include "game/Scenes/CoinCanvasTemplate.h"
#include "game/Scenes/MissionSettings.h"
#include "game/Template/Managers/Initer.h"

namespace Scenes {

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::TextAnchor;
using engine::Vector2;
using Kelmor_Game::UI::DailyMissions;
using Kelmor_Game::UI::UIChest;
using Kelmor_Game::UI::UIDailyMissions;
using Kelmor_Game::UI::UIMissionCoinExplode;
using Kelmor_Game::UI::UIMissionItem;
using Kelmor_Game::UI::WindowAnimations;
namespace UiKit = engine::UiKit;
namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
using namespace engine::Anchors;

constexpr Vector2 PanelSize{1000.0f, 1400.0f};
constexpr Vector2 RowSize{920.0f, 270.0f};
constexpr Vector2 ListSize{920.0f, 850.0f};
constexpr float ListTop = -500.0f;
const Color Ribbon = engine::Colors::FromHex("#F2A516");
const Color RowBack = engine::Colors::FromHex("#F1E2C4");
const Color Track = engine::Colors::FromHex("#CDBB97");
const Color Progress = engine::Colors::FromHex("#3FB649");
const Color Gold = engine::Colors::FromHex("#F2A516");
const Color Video = engine::Colors::FromHex("#6C3483");
const Color Alert = engine::Colors::FromHex("#C0392B");

/// Text on the panel's cream: the panel's brown ink.
engine::TextLabel& Ink(RectTransform& parent, std::string_view name, float size, Vector2 anchor,
                       Vector2 position, Vector2 box, TextAnchor alignment, bool bold = false) {
    engine::LabelStyle style = Look::BodyText.WithColor(Look::PanelInk).WithAlignment(alignment);
    style.bold = bold;
    return UiKit::Label(parent, name, "", size, anchor, position, box, style);
}

/// A bar's track with its fill laid over it.
Image& Bar(RectTransform& parent, Vector2 anchor, Vector2 position, Vector2 size, const Color& track,
           const Color& fill, int origin) {
    Image& back = UiKit::Picture(parent, "Bar", SpriteId::Bar, anchor, position, size, track);
    back.raycastTarget = false;
    Image& front =
        UiKit::Picture(back.GetRectTransform(), "Fill", SpriteId::Bar, Centre, {0.0f, 0.0f}, size, fill);
    front.raycastTarget = false;
    front.fillMethod = Image::FillMethod::Horizontal;
    front.fillOrigin = origin;
    return front;
}

/// Where the coins of a burst fly: the coin counter's icon.
RectTransform* CounterCoin(RectTransform& root) {
    return dynamic_cast<RectTransform*>(root.Find("Money Display/Coin"));
}

UIMissionCoinExplode& Burst(engine::GameObject& on, RectTransform& from, RectTransform* coin) {
    auto& burst = on.AddComponent<UIMissionCoinExplode>();
    burst.coinTemplate = std::string(CoinCanvasTemplate::CoinName);
    burst.center = &from;
    burst.coin = coin;
    burst.coinsCounter = coin;
    return burst;
}

/// A check in a disc beside the word, so a done mission reads by shape as well as by its bar.
engine::GameObject& Done(RectTransform& row) {
    RectTransform& mark = UiKit::Element(row, "Done", BottomRight, {-70.0f, 24.0f}, {340.0f, 110.0f});
    Image& disc =
        UiKit::Picture(mark, "Disc", SpriteId::Circle, Left, {0.0f, 0.0f}, Vector2(80.0f), Progress);
    disc.raycastTarget = false;
    UiKit::Picture(disc.GetRectTransform(), "Check", SpriteId::Check, Centre, {0.0f, 0.0f}, Vector2(54.0f))
        .raycastTarget = false;
    UIBuild::Localize(
        Ink(mark, "Label", 46.0f, Right, {0.0f, 0.0f}, {250.0f, 90.0f}, TextAnchor::MiddleCenter, true),
        "quest_done");
    mark.GetGameObject().SetActive(false);
    return mark.GetGameObject();
}

UIMissionItem& Row(RectTransform& holder, RectTransform* coin) {
    RectTransform& row = UiKit::Element(holder, "Mission", Top, {0.0f, 0.0f}, RowSize);
    UiKit::AddImage(row, SpriteId::Panel, RowBack).raycastTarget = false;
    auto& item = row.GetGameObject().AddComponent<UIMissionItem>();
    item.text = &Ink(row, "Title", 48.0f, TopLeft, {30.0f, -16.0f}, {600.0f, 120.0f}, TextAnchor::MiddleLeft);
    engine::TextLabel& reward =
        Ink(row, "Reward", 56.0f, TopRight, {-24.0f, -20.0f}, {250.0f, 90.0f}, TextAnchor::MiddleRight, true);
    item.addmoney = &reward;
    item.bar = &Bar(row, BottomLeft, {30.0f, 40.0f}, {330.0f, 64.0f}, Track, Progress, 0);
    item.valueText =
        &Ink(row, "Value", 46.0f, BottomLeft, {372.0f, 37.0f}, {160.0f, 70.0f}, TextAnchor::MiddleLeft, true);
    // The offer holds the button with its shadow, so hiding it hides both.
    RectTransform& offer = UiKit::Element(row, "Skip", BottomRight, {-24.0f, 24.0f}, {340.0f, 110.0f});
    engine::Button& skip =
        UIBuild::PanelButton(offer, "Skip Button", "", Video, Centre, {0.0f, 0.0f}, {340.0f, 110.0f});
    UIBuild::Localize(UIBuild::ButtonLabel(skip), "mission_skip");
    const engine::Handle<UIMissionItem> self = &item;
    skip.onClick.AddListener([self] {
        if (UIMissionItem* found = self.Get()) found->Skip();
    });
    item._skipButton = &skip;
    item.skipBtn = &offer;
    item.doneMark = &Done(row);
    Burst(row.GetGameObject(), reward.GetRectTransform(), coin);
    return item;
}

UIChest& Chest(RectTransform& panel, WindowAnimations& window, RectTransform* coin) {
    RectTransform& block = UiKit::Element(panel, "Chest", Top, {0.0f, -170.0f}, {920.0f, 290.0f});
    auto& chest = block.GetGameObject().AddComponent<UIChest>();
    Image& icon =
        UiKit::Picture(block, "Chest Icon", GameSprite::Chest, Left, {10.0f, 0.0f}, Vector2(230.0f));
    icon.raycastTarget = false;
    // The open chest carries a check mark, so it is told apart by shape as well as by its glow.
    Image& open = UiKit::Picture(icon.GetRectTransform(), "Open Mark", SpriteId::Circle, BottomRight,
                                 {0.0f, 0.0f}, Vector2(96.0f), Progress);
    open.raycastTarget = false;
    UiKit::Picture(open.GetRectTransform(), "Check", SpriteId::Check, Centre, {0.0f, 0.0f}, Vector2(64.0f))
        .raycastTarget = false;
    open.GetGameObject().SetActive(false);
    chest.rewardText = &Ink(block, "Chest Reward", 64.0f, TopLeft, {270.0f, -10.0f}, {640.0f, 90.0f},
                            TextAnchor::MiddleLeft, true);
    UIBuild::Localize(
        Ink(block, "Chest Hint", 38.0f, TopLeft, {270.0f, -105.0f}, {640.0f, 90.0f}, TextAnchor::MiddleLeft),
        "missions_chest_hint");
    // A dark cover over the gold shrinks towards the right as missions are paid.
    chest.bar = &Bar(block, BottomLeft, {270.0f, 30.0f}, {620.0f, 60.0f}, Gold, Track, 1);
    chest.finalAnimation = &icon.GetTransform();
    chest.finalAnimationUI = &open.GetGameObject();
    chest.window = &window;
    chest.explode = &Burst(block.GetGameObject(), icon.GetRectTransform(), coin);
    return chest;
}

engine::GameObject& Countdown(RectTransform& panel, DailyMissions& missions) {
    RectTransform& area = UiKit::Element(panel, "Timer", Top, {0.0f, ListTop}, ListSize);
    UIBuild::Localize(
        Ink(area, "All Done", 64.0f, Top, {0.0f, -40.0f}, {860.0f, 110.0f}, TextAnchor::MiddleCenter, true),
        "missions_all_done");
    UIBuild::Localize(
        Ink(area, "New In", 48.0f, Top, {0.0f, -200.0f}, {860.0f, 80.0f}, TextAnchor::MiddleCenter),
        "new_missions_in");
    auto& timer = area.GetGameObject().AddComponent<Kelmor_Game::UI::UITimer>();
    timer.timer = &Ink(area, "Countdown", 110.0f, Top, {0.0f, -290.0f}, {700.0f, 140.0f},
                       TextAnchor::MiddleCenter, true);
    engine::Button& now =
        UIBuild::PanelButton(area, "New Missions Button", "", Video, Top, {0.0f, -500.0f}, {660.0f, 150.0f});
    UIBuild::Localize(UIBuild::ButtonLabel(now), "missions_new_now");
    const engine::Handle<DailyMissions> owner = &missions;
    now.onClick.AddListener([owner] {
        if (DailyMissions* found = owner.Get()) found->Skip();
    });
    missions._skipTimerButton = &now;
    area.GetGameObject().SetActive(false);
    return area.GetGameObject();
}

/// The dot, a white-ringed disc on the button's corner: its shape shows, whatever the colours.
void Dot(engine::GameObject& button, DailyMissions& missions, UIDailyMissions& panel) {
    auto* rect = dynamic_cast<RectTransform*>(&button.GetTransform());
    if (!rect) return;
    Image& ring =
        UiKit::Picture(*rect, "Missions Dot", SpriteId::Circle, TopRight, {6.0f, 6.0f}, Vector2(62.0f));
    ring.raycastTarget = false;
    UiKit::Picture(ring.GetRectTransform(), "Dot", SpriteId::Circle, Centre, {0.0f, 0.0f}, Vector2(46.0f),
                   Alert)
        .raycastTarget = false;
    ring.GetGameObject().SetActive(false);
    auto& indicator = button.AddComponent<Kelmor_Game::UI::UIQuestsDotIndicator>();
    indicator.missions = &missions;
    indicator.UImissions = &panel;
    indicator.dot = &ring.GetTransform();
}

void Wire(DailyMissions& missions, UIDailyMissions& panel, WindowAnimations& window) {
    const engine::Handle<UIDailyMissions> shown = &panel;
    missions.InitQuests.AddListener([shown] {
        if (UIDailyMissions* found = shown.Get()) found->Init();
    });
    const auto pay = [shown] {
        if (UIDailyMissions* found = shown.Get()) found->UpdateVisual(true);
    };
    missions.UpdateVisuals.AddListener(pay);
    window.OnShow.AddListener(pay);
}

void JoinIniter(UIChest& chest, DailyMissions& missions) {
    auto* initer = engine::FindObjectOfType<Template::Managers::Initer>();
    if (!initer) return;
    // The chest first: the missions update its bar when they start.
    initer->startablescustom.emplace_back(&chest);
    initer->startablescustom.emplace_back(&missions);
}

}  // namespace

void MissionsTemplate::AddTo(RectTransform& root, engine::GameObject& sideButtons) {
    namespace WindowShell = Kelmor_Game::UI::WindowShell;
    const WindowShell::Shell shell =
        WindowShell::MakeShell(root, "Missions Window", PanelSize, "daily_missions", Ribbon);
    auto& window = WindowShell::Attach<WindowAnimations>(shell);
    engine::GameObject& object = shell.root->GetGameObject();
    auto& missions = object.AddComponent<DailyMissions>();
    missions.questsPresets = MissionSettings::Shipped().presets;
    auto& panel = object.AddComponent<UIDailyMissions>();
    panel.missions = &missions;
    panel.window = &window;
    RectTransform* coin = CounterCoin(root);
    UIChest& chest = Chest(*shell.panel, window, coin);
    panel.chest = dynamic_cast<RectTransform*>(chest.finalAnimation.Get());
    RectTransform& list = UiKit::Element(*shell.panel, "Missions", Top, {0.0f, ListTop}, ListSize);
    auto& layout = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 20.0f;
    layout.childAlignment = TextAnchor::UpperCenter;
    panel.holder = &list;
    panel.verticalGroup = &layout;
    panel.item = [coin = engine::Handle<RectTransform>(coin)](RectTransform& holder) -> UIMissionItem& {
        return Row(holder, coin.Get());
    };
    panel.timer = &Countdown(*shell.panel, missions);
    WindowShell::AddCloseControls(shell, "Missions Close", window);
    if (engine::Transform* close = shell.panel->Find("Missions Close"))
        panel.closeBtn = close->GetGameObject().GetComponent<engine::Button>();
    Wire(missions, panel, window);
    if (engine::Transform* button = sideButtons.GetTransform().Find("Missions Button")) {
        if (auto* tap = button->GetGameObject().GetComponent<engine::Button>())
            tap->onClick.AddListener([&window] { window.ShowWindow(); });
        Dot(button->GetGameObject(), missions, panel);
        if (auto* hider = sideButtons.GetComponent<Kelmor_Game::UI::UISideButtonsHider>()) {
            hider->questsButton = &button->GetGameObject();
            hider->questsMinLevel = DailyMissions::FirstCompletedLevels - 1;
        }
    }
    JoinIniter(chest, missions);
    object.SetActive(false);
}

}  // namespace Scenes
