#include "game/Scenes/ChestRoomTemplate.h"

// The chest room: the 3D room far below the battlefield (floor, nine chests, the prize on
// its pedestal, camera and light), its screen (title, key row, reward cards, the keys'
// offer, the ways out), the reward card template and the fade between battle and room.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/figures/Parts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/Env/EnviromentOptions.h"
#include "game/Kelmor_Game/UI/Chests/ChestOpener.h"
#include "game/Kelmor_Game/UI/Chests/ChestsGenerator.h"
#include "game/Kelmor_Game/UI/Chests/KeyChest.h"
#include "game/Kelmor_Game/UI/Chests/StartChestFadeAnim.h"
#include "game/Kelmor_Game/UI/Chests/UIChestItem.h"
#include "game/Kelmor_Game/UI/Chests/UIChestsOpener.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Scenes/Figures/ChestFigure.h"
#include "game/Scenes/SkinsStudioTemplate.h"
#include "game/Template/Managers/UIManager.h"

namespace Scenes {

namespace Chests = Kelmor_Game::UI::Chests;
namespace GameSprite = Kelmor_Game::UI::GameSprite;
namespace Look = Kelmor_Game::UI::Look;
namespace UIBuild = Kelmor_Game::UI::UIBuild;
namespace UiKit = engine::UiKit;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using namespace engine::Anchors;

namespace {

using engine::figures::Node;

// Far below the battlefield, so the battle camera never sees the room nor the room the battle.
const Vector3 RoomOrigin{0.0f, -400.0f, 0.0f};
const Vector3 StudioOrigin{0.0f, -400.0f, -300.0f};

// Three rows of three chests, the nearest row at z = 0, seen from above and in front.
constexpr int ChestColumns = 3;
constexpr int ChestRows = 3;
constexpr float ChestSpacingX = 1.55f;
constexpr float ChestSpacingZ = 1.75f;
constexpr float ChestScale = 1.15f;
const Vector3 ChestBox{0.95f, 0.8f, 0.7f};
const Vector3 CameraAt{0.0f, 11.5f, -9.6f};
constexpr float CameraPitch = 40.5f;
constexpr float FieldOfView = 42.0f;
const Vector3 PedestalAt{0.0f, 0.0f, 6.4f};
constexpr float PedestalHeight = 1.0f;
// A chest opened after the third has this chance of holding the skin.
constexpr float SpawnChestChance = 0.5f;

const Color Wall = engine::Colors::FromHex("#2E2238");
const Color Black{0.0f, 0.0f, 0.0f, 1.0f};
const Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
const Color EmptySlot{0.1f, 0.12f, 0.2f, 0.55f};
const Color KeyGold = engine::Colors::FromHex("#FFC93C");

constexpr std::string_view CardName = "Chest Reward Card";
constexpr std::string_view BurstName = "Chest Burst";

// The coin card stands over its chest; the skin card grows five times to fill the middle.
constexpr float CardSize = 230.0f;
constexpr float SkinScale = 5.0f;
constexpr float CoinSize = 96.0f;
constexpr int PictureSize = 512;
constexpr float KeySlot = 110.0f;
constexpr int KeySlots = 3;

void DrawMesh(engine::GameObject& object, engine::Mesh mesh, const char* hex) {
    object.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(std::move(mesh)),
        std::make_shared<engine::Material>(engine::Colors::FromHex(hex)));
}

engine::GameObject& BuildBurst() {
    engine::GameObject& object = engine::GameObject::Create(std::string(BurstName));
    object.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& burst = object.AddComponent<engine::ParticleSystem>();
    burst.looping = false;
    burst.duration = 1.0f;
    burst.stopAction = engine::ParticleStopAction::Destroy;
    burst.startLifetime = {0.5f, 1.0f};
    burst.startSpeed = {2.0f, 5.0f};
    burst.startSize = {0.12f, 0.3f};
    burst.startColor = {engine::Colors::FromHex("#FFC93C"), engine::Colors::FromHex("#FFF3B0")};
    burst.gravityModifier = 0.6f;
    burst.rateOverTime = 0.0f;
    burst.bursts = {{.time = 0.0f, .count = 40}};
    burst.shape = {.kind = engine::ParticleShape::Kind::Hemisphere, .radius = 0.4f};
    return object;
}

void BuildHall(engine::Transform& room) {
    DrawMesh(Node(room, "Chest Floor", {0.0f, -0.1f, 3.0f}), engine::Primitives::Box({30.0f, 0.2f, 30.0f}),
             "#5B3A29");
    DrawMesh(Node(room, "Chest Rug Border", {0.0f, 0.005f, 1.75f}),
             engine::Primitives::Box({6.2f, 0.01f, 6.9f}), "#D4A640");
    DrawMesh(Node(room, "Chest Rug", {0.0f, 0.012f, 1.75f}), engine::Primitives::Box({5.9f, 0.01f, 6.6f}),
             "#7E2436");
    DrawMesh(Node(room, "Chest Wall", {0.0f, 5.0f, 9.5f}), engine::Primitives::Box({30.0f, 10.0f, 0.5f}),
             "#3A2A44");
}

/// The pedestal with the prize's place; the generator puts the tower on it.
engine::GameObject& BuildPrize(engine::Transform& room, engine::Transform*& spawn) {
    engine::GameObject& prize = Node(room, "Best Reward", PedestalAt);
    DrawMesh(Node(prize.GetTransform(), "Pedestal", {0.0f, PedestalHeight * 0.5f, 0.0f}),
             engine::Primitives::Cylinder(1.3f, PedestalHeight, 24), "#8C7A9E");
    DrawMesh(Node(prize.GetTransform(), "Pedestal Rim", {0.0f, PedestalHeight, 0.0f}),
             engine::Primitives::Cylinder(1.4f, 0.08f, 24), "#D4A640");
    spawn = &Node(prize.GetTransform(), "Tower Spawn", {0.0f, PedestalHeight + 0.04f, 0.0f}).GetTransform();
    return prize;
}

Chests::KeyChest& BuildChest(engine::Transform& room, int column, int row) {
    Figures::ChestParts parts = Figures::ChestFigure::Build();
    engine::Transform& placed = parts.root->GetTransform();
    placed.SetParent(&room, false);
    placed.SetLocalPosition(
        {ChestSpacingX * static_cast<float>(column - 1), 0.0f, ChestSpacingZ * static_cast<float>(row)});
    placed.SetLocalScale(Vector3(ChestScale));
    parts.root->SetName(fmt::format("Key Chest {}", row * ChestColumns + column));
    parts.root->AddComponent<engine::BoxCollider>(ChestBox, Vector3(0.0f, ChestBox.y * 0.5f, 0.0f));
    auto& chest = parts.root->AddComponent<Chests::KeyChest>();
    chest.animator = parts.animator;
    return chest;
}

Kelmor_Game::Env::EnviromentOptions& RoomLook(engine::GameObject& room) {
    auto& look = room.AddComponent<Kelmor_Game::Env::EnviromentOptions>();
    look.enviromentSittings.color = Wall;
    look.enviromentSittings.min = 30.0f;
    look.enviromentSittings.max = 90.0f;
    look.enviromentSittings.lightRot = {58.0f, -28.0f, 0.0f};
    look.enviromentSittings.shadowLength = 25;
    look.lightColor = engine::Colors::FromHex("#FFE8C2");
    look.lightIntensity = 1.15f;
    look.ambientLight = Color(0.5f, 0.46f, 0.55f, 1.0f);
    return look;
}

struct Room {
    engine::GameObject* root = nullptr;
    Chests::ChestsGenerator* generator = nullptr;
    Chests::ChestOpener* opener = nullptr;
    Kelmor_Game::Env::EnviromentOptions* look = nullptr;
};

Room BuildRoom() {
    Room built;
    engine::GameObject& room = engine::GameObject::Create("Chest Room");
    room.GetTransform().SetPosition(RoomOrigin);
    built.root = &room;
    BuildHall(room.GetTransform());
    auto& generator = room.AddComponent<Chests::ChestsGenerator>();
    generator.spawnChestChance = SpawnChestChance;
    for (int row = 0; row < ChestRows; ++row)
        for (int column = 0; column < ChestColumns; ++column)
            generator.chests.emplace_back(&BuildChest(room.GetTransform(), column, row));
    engine::Transform* spawn = nullptr;
    engine::GameObject& prize = BuildPrize(room.GetTransform(), spawn);
    generator.towerSpawn = spawn;
    engine::GameObject& lens = Node(room.GetTransform(), "Chest Camera", CameraAt);
    lens.GetTransform().SetLocalEulerAngles({CameraPitch, 0.0f, 0.0f});
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.fieldOfView = FieldOfView;
    camera.backgroundColor = Wall;
    camera.depth = 1.0f;
    auto& opener = room.AddComponent<Chests::ChestOpener>();
    opener.camera = &camera;
    opener.bestReward = &prize;
    opener.particles = std::string(BurstName);
    built.generator = &generator;
    built.opener = &opener;
    built.look = &RoomLook(room);
    room.SetActive(false);
    return built;
}

// ---- the reward card ----

void BuildCoinIcons(RectTransform& card, Chests::UIChestItem& item, int kind) {
    RectTransform& group =
        UiKit::Element(card, fmt::format("Coins x{}", kind), Centre, {0.0f, 30.0f}, {CardSize, CardSize});
    UiKit::Picture(group, "Open Chest", GameSprite::OpenChest, Centre, {0.0f, 0.0f}, {170.0f, 170.0f})
        .raycastTarget = false;
    auto& icons = item.icons[static_cast<size_t>(kind)];
    icons.rewardObject = &group.GetGameObject();
    for (int i = 0; i < kind; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(kind - 1)) * 60.0f;
        engine::Image& coin =
            UiKit::Picture(group, fmt::format("Coin {}", i), GameSprite::Coin, Centre,
                           {x, 60.0f + 12.0f * static_cast<float>(i % 2)}, Vector2(CoinSize));
        coin.raycastTarget = false;
        icons.money.emplace_back(&coin.GetRectTransform());
    }
    group.GetGameObject().SetActive(false);
}

engine::Button& CardButton(RectTransform& panel, std::string_view name, std::string_view key,
                           const char* colour, float y) {
    engine::Button& button = UIBuild::CanvasButton(panel, name, "", engine::Colors::FromHex(colour), Bottom,
                                                   {0.0f, y}, {560.0f, 150.0f}, 76.0f);
    UIBuild::Localize(UIBuild::ButtonLabel(button), key);
    return button;
}

/// The skin prize, laid out at its full size and shrunk by the card's growth, so it reads
/// sharp once the card has grown.
void BuildSkinPrize(RectTransform& card, Chests::UIChestItem& item) {
    RectTransform& prize = UiKit::Element(card, "Skin Prize", Centre, Vector2(0.0f), {1000.0f, 1500.0f});
    prize.SetLocalScale(Vector3(1.0f / SkinScale));
    engine::Image& fader = UiKit::Picture(prize, "Skin Fader", engine::SpriteId::White, Centre, Vector2(0.0f),
                                          {8000.0f, 12000.0f}, Clear);
    fader.raycastTarget = false;
    item.fader = &fader;
    engine::Image& panel = UiKit::Picture(prize, "Skin Panel", engine::SpriteId::PanelOutlined, Centre,
                                          Vector2(0.0f), {1000.0f, 1500.0f});
    RectTransform& face = panel.GetRectTransform();
    UiKit::Picture(face, "Skin Ribbon", engine::SpriteId::Panel, Top, Vector2(0.0f), {1040.0f, 200.0f},
                   engine::Colors::FromHex("#8E44AD"));
    UIBuild::Localize(
        UiKit::Label(face, "Skin Title", "", 100.0f, Top, Vector2(0.0f), {960.0f, 190.0f}, Look::Label),
        "chest_new_skin");
    engine::Image& glow = UiKit::Picture(face, "Skin Glow", GameSprite::Star, Centre, {0.0f, 150.0f},
                                         {880.0f, 880.0f}, Color(1.0f, 0.85f, 0.3f, 0.5f));
    glow.raycastTarget = false;
    item.particle = &glow;
    RectTransform& picture = UiKit::Element(face, "Skin Picture", Centre, {0.0f, 150.0f}, {720.0f, 720.0f});
    auto& raw = picture.GetGameObject().AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    item.rawImage = &raw;
    item.skinName = &UiKit::Label(face, "Skin Name", "", 72.0f, Centre, {0.0f, -285.0f}, {900.0f, 110.0f},
                                  Look::BodyText.WithColor(Look::PanelInk));
    Chests::UIChestItem* owner = &item;
    engine::Button& apply = CardButton(face, "Skin Apply Button", "skin_apply", "#3FB649", 220.0f);
    apply.onClick.AddListener([owner] { owner->ApplySkin(); });
    engine::Button& later = CardButton(face, "Skin Later Button", "later", "#5D6D7E", 50.0f);
    later.onClick.AddListener([owner] { owner->SetHide(); });
    item.applyBtn = static_cast<RectTransform*>(apply.GetTransform().Parent());
    item.laterBtn = static_cast<RectTransform*>(later.GetTransform().Parent());
    item.icons[static_cast<size_t>(Chests::KeyChest::RewardType::Skin)].rewardObject = &prize.GetGameObject();
    prize.GetGameObject().SetActive(false);
}

engine::GameObject& BuildCard() {
    RectTransform& card = RectTransform::Create(std::string(CardName));
    card.Place(Centre, Vector2(0.0f), Vector2(CardSize));
    auto& item = card.GetGameObject().AddComponent<Chests::UIChestItem>();
    item.texture = std::make_shared<engine::RenderTexture>(PictureSize, PictureSize);
    item.icons.resize(4);
    BuildSkinPrize(card, item);
    for (int kind = 1; kind <= 3; ++kind) BuildCoinIcons(card, item, kind);
    engine::TextLabel& amount =
        UiKit::Label(card, "Amount", "", 70.0f, Centre, {0.0f, -95.0f}, {420.0f, 96.0f}, Look::OneLine);
    amount.GetGameObject().SetActive(false);
    item.text = &amount;
    return card.GetGameObject();
}

// ---- the room's screen ----

Kelmor_Game::UI::UIKeyCounter& KeyRow(RectTransform& screen) {
    RectTransform& row =
        UiKit::Element(screen, "Chest Keys", TopLeft, {40.0f, -300.0f}, {KeySlot * KeySlots, KeySlot});
    // The counter hides its parent in a level without keys: the row, never the room.
    RectTransform& holder = UiKit::Stretched(row, "Chest Key Counter");
    auto& counter = holder.GetGameObject().AddComponent<Kelmor_Game::UI::UIKeyCounter>();
    for (int i = 0; i < KeySlots; ++i) {
        engine::Image& slot = UiKit::Picture(holder, fmt::format("Chest Key Slot {}", i), GameSprite::Key,
                                             Left, {KeySlot * (static_cast<float>(i) + 0.5f), 0.0f},
                                             Vector2(KeySlot - 10.0f), EmptySlot);
        slot.raycastTarget = false;
        slot.GetRectTransform().SetPivot(Centre);
        engine::Image& key =
            UiKit::Picture(slot.GetRectTransform(), fmt::format("Chest Key {}", i), GameSprite::Key, Centre,
                           Vector2(0.0f), Vector2(KeySlot - 10.0f), KeyGold);
        key.raycastTarget = false;
        key.GetGameObject().SetActive(false);
        counter.keys.push_back({&slot, &key});
    }
    return counter;
}

engine::Button& RoomButton(RectTransform& screen, std::string_view name, std::string_view key,
                           const char* colour, float y, Vector2 size) {
    engine::Button& button = UIBuild::CanvasButton(screen, name, "", engine::Colors::FromHex(colour), Bottom,
                                                   {0.0f, y}, size, 80.0f);
    UIBuild::Localize(UIBuild::ButtonLabel(button), key);
    return button;
}

engine::GameObject& ButtonHolder(engine::Button& button) {
    return button.GetTransform().Parent()->GetGameObject();
}

Chests::UIChestsOpener& BuildScreen(RectTransform& screen, const Room& room) {
    UIBuild::Localize(UiKit::Label(screen, "Chest Title", "", 84.0f, Top, {0.0f, -120.0f}, {700.0f, 120.0f},
                                   Look::FittedLabel),
                      "chests");
    Kelmor_Game::UI::UIKeyCounter& keys = KeyRow(screen);
    engine::TextLabel& best = UIBuild::Localize(
        UiKit::Label(screen, "Best Prize", "", 64.0f, Top, {0.0f, -440.0f}, {800.0f, 90.0f}, Look::OneLine),
        "chest_best_prize");
    engine::Button& getKeys =
        RoomButton(screen, "Get Keys Button", "keys_more", "#8E44AD", 300.0f, {600.0f, 170.0f});
    engine::Button& noThanks =
        RoomButton(screen, "No Thanks Button", "no_thanks", "#5D6D7E", 110.0f, {580.0f, 130.0f});
    engine::Button& next =
        RoomButton(screen, "Chest Next Button", "next", "#3FB649", 200.0f, {520.0f, 170.0f});
    // Cards come last, so a skin card and its dark veil cover the room's buttons.
    RectTransform& cards = UiKit::Stretched(screen, "Chest Cards");
    auto& ui = screen.GetGameObject().AddComponent<Chests::UIChestsOpener>();
    ui.generator = room.generator;
    ui.opener = room.opener;
    ui.chestItem = std::string(CardName);
    ui.cards = &cards;
    ui.buyKeys = &ButtonHolder(getKeys);
    ui.getKeysButton = &getKeys;
    ui.noThanks = &ButtonHolder(noThanks);
    ui.next = &ButtonHolder(next);
    ui.counter = &keys.GetTransform().Parent()->GetGameObject();
    room.generator->counter = &keys;
    Chests::UIChestsOpener* owner = &ui;
    getKeys.onClick.AddListener([owner] { owner->GetKeys(); });
    noThanks.onClick.AddListener([owner] { owner->NoThanks(); });
    next.onClick.AddListener([owner] { owner->Next(); });
    for (engine::GameObject* hidden : {ui.buyKeys.Get(), ui.noThanks.Get(), ui.next.Get()})
        hidden->SetActive(false);
    room.generator->prizeCaption = &best.GetGameObject();
    return ui;
}

}  // namespace

void ChestRoomTemplate::AddTo(RectTransform& root, Template::Managers::UIManager& ui) {
    engine::Templates::Register(std::string(CardName), &BuildCard);
    engine::Templates::Register(std::string(BurstName), &BuildBurst);
    SkinsStudioTemplate::Build(StudioOrigin);
    const Room room = BuildRoom();
    RectTransform& window = RectTransform::Create("Chest Window", &root);
    window.Stretch();
    RectTransform& screen = UiKit::Stretched(window, "Chest Room UI");
    BuildScreen(screen, room);
    engine::Image& fade = UiKit::Fill(window, "Chest Fade", Black);
    fade.raycastTarget = false;
    auto& pass = window.GetGameObject().AddComponent<Chests::StartChestFadeAnim>();
    pass.fade = &fade;
    pass.objectsToActive = {room.root, &screen.GetGameObject()};
    if (ui.winUI) pass.objectsToDisable.emplace_back(ui.winUI);
    // The room's title and key row take the places of the level's label and key row.
    for (const char* name : {"Keys", "Level Plate", "Level Count"})
        if (engine::Transform* hud = root.Find(name))
            pass.objectsToDisable.emplace_back(&hud->GetGameObject());
    pass.options = room.look;
    screen.GetGameObject().SetActive(false);
    window.GetGameObject().SetActive(false);
    ui.chestWindow = &window.GetGameObject();
}

}  // namespace Scenes
