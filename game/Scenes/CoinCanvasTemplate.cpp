#include "game/Scenes/CoinCanvasTemplate.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Colors.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiKit.h"
#include "game/Kelmor_Game/UI/CoinEventAnimator.h"
#include "game/Kelmor_Game/UI/CoinExploder.h"
#include "game/Kelmor_Game/UI/GameSprite.h"
#include "game/Kelmor_Game/UI/Look.h"

namespace Scenes {

namespace Look = Kelmor_Game::UI::Look;
namespace UiKit = engine::UiKit;
using engine::Color;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
namespace GameSprite = Kelmor_Game::UI::GameSprite;

namespace {

using namespace engine::Anchors;
/// The coin counter sits under the options button, the key row across from it.
const Vector2 CounterPosition{-40.0f, -300.0f};
const Vector2 CounterSize{400.0f, 110.0f};
const Vector2 KeyRowPosition{40.0f, -300.0f};
constexpr float KeySlot = 110.0f;
constexpr int KeySlots = 3;
const Color Pill{0.0f, 0.0f, 0.0f, 0.4f};
/// The result screens' counter covers the dimmed one of the canvas under it.
const Color ScreenPill = engine::Colors::FromHex("#1B2033");
const Color EmptySlot{0.1f, 0.12f, 0.2f, 0.55f};
const Color KeyGold = engine::Colors::FromHex("#FFC93C");
/// Where the burst starts: the result screens' reward badge.
const Vector2 BadgePosition{0.0f, -10.0f};
constexpr float BurstSpread = 320.0f;
constexpr float CoinSize = 96.0f;
/// The window's clip turns its coin icon in, and the burst starts as the turn begins.
constexpr float FlipSeconds = 0.3f;
// Has to lie within FlipSeconds, the length of the clip that carries the event.
constexpr float ExplodeAt = 0.05f;

/// Turns and pulses happen about the middle of an element placed by one of its edges.
void AroundItsCentre(engine::Graphic& graphic) {
    graphic.GetRectTransform().SetPivot(Centre);
}

engine::GameObject& BuildFlyingCoin() {
    RectTransform& rect = RectTransform::Create(std::string(CoinCanvasTemplate::CoinName));
    rect.Place(Centre, Vector2(0.0f), Vector2(CoinSize));
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(GameSprite::Coin);
    image.raycastTarget = false;
    return rect.GetGameObject();
}

/// A dark pill with the coin glyph and a balance label; returns the pill.
RectTransform& CoinPill(RectTransform& parent, std::string_view name, const Color& color,
                        engine::TextLabel*& label) {
    engine::Image& pill =
        UiKit::Picture(parent, name, SpriteId::Panel, TopRight, CounterPosition, CounterSize, color);
    pill.raycastTarget = false;
    RectTransform& rect = pill.GetRectTransform();
    // Pulses grow the pill from its middle, where it stays.
    AroundItsCentre(pill);
    rect.SetAnchoredPosition(CounterPosition - CounterSize * 0.5f);
    engine::Image& coin =
        UiKit::Picture(rect, "Coin", GameSprite::Coin, Left, {65.0f, 0.0f}, Vector2(100.0f));
    coin.raycastTarget = false;
    AroundItsCentre(coin);
    label = &UiKit::Label(rect, "Count", "", 72.0f, Centre, {55.0f, 2.0f}, {270.0f, 100.0f}, Look::Label);
    label->wordWrap = false;
    label->enableAutoSizing = true;
    return rect;
}

Kelmor_Game::UI::UIKeyCounter& KeyRow(RectTransform& root) {
    RectTransform& row = UiKit::Element(root, "Keys", TopLeft, KeyRowPosition, {KeySlot * KeySlots, KeySlot});
    RectTransform& holder = UiKit::Element(row, "Key Counter", Left, Vector2(0.0f), row.Size());
    auto& counter = holder.GetGameObject().AddComponent<Kelmor_Game::UI::UIKeyCounter>();
    for (int i = 0; i < KeySlots; ++i) {
        engine::Image& slot = UiKit::Picture(holder, fmt::format("Key Slot {}", i), GameSprite::Key, Left,
                                             {KeySlot * (static_cast<float>(i) + 0.5f), 0.0f},
                                             Vector2(KeySlot - 10.0f), EmptySlot);
        slot.raycastTarget = false;
        AroundItsCentre(slot);
        engine::Image& key =
            UiKit::Picture(slot.GetRectTransform(), fmt::format("Key {}", i), GameSprite::Key, Centre,
                           Vector2(0.0f), Vector2(KeySlot - 10.0f), KeyGold);
        key.raycastTarget = false;
        key.GetGameObject().SetActive(false);
        counter.keys.push_back({&slot, &key});
    }
    return counter;
}

std::shared_ptr<engine::AnimationClip> ShowClip() {
    auto clip = std::make_shared<engine::AnimationClip>("CoinsShow", FlipSeconds);
    // The path starts at the screen object that holds the animation, so it has to match the names
    // "Coins Counter" from AddBurst and "Coin" from CoinPill. At 90 degrees about y the icon is
    // edge-on, and it faces the viewer after 0.3 seconds.
    clip->Track("Coins Counter/Coin")
        .Rotation(0.0f, engine::Vector3(0.0f, 90.0f, 0.0f))
        .Rotation(FlipSeconds, engine::Vector3(0.0f));
    clip->AddEvent(ExplodeAt, std::string(Kelmor_Game::UI::CoinEventAnimator::ExplodeEvent));
    return clip;
}

}  // namespace

void CoinCanvasTemplate::Register() {
    engine::Templates::Register(std::string(CoinName), &BuildFlyingCoin);
    // The balloon whose key flies into this row; the game data names it.
}

CoinCanvasTemplate::Counters CoinCanvasTemplate::AddCounters(RectTransform& root) {
    engine::TextLabel* label = nullptr;
    RectTransform& pill = CoinPill(root, "Money Display", Pill, label);
    auto& money = pill.GetGameObject().AddComponent<Kelmor_Game::UI::UIMoneyDisplay>();
    money.counterT = label;
    return {money, KeyRow(root)};
}

void CoinCanvasTemplate::AddBurst(engine::GameObject& screen, bool rewardBooked) {
    auto* rect = dynamic_cast<RectTransform*>(&screen.GetTransform());
    if (!rect) return;
    engine::TextLabel* label = nullptr;
    RectTransform& pill = CoinPill(*rect, "Coins Counter", ScreenPill, label);
    RectTransform& area = RectTransform::Create("Coin Burst", rect);
    area.Stretch();
    auto& exploder = area.GetGameObject().AddComponent<Kelmor_Game::UI::CoinExploder>();
    exploder.coinTemplate = std::string(CoinName);
    exploder.center = &UiKit::Element(area, "Burst Centre", Centre, BadgePosition, Vector2(10.0f));
    exploder.coin = dynamic_cast<RectTransform*>(pill.Find("Coin"));
    exploder.coinsCountT = label;
    exploder.spread = BurstSpread;
    exploder.rewardBookedBefore = rewardBooked;
    auto& animator = screen.AddComponent<Kelmor_Game::UI::CoinEventAnimator>();
    animator.exploder = &exploder;
    auto& animation = screen.AddComponent<engine::Animation>();
    animation.AddClip(ShowClip());
    animation.playAutomatically = true;
}

}  // namespace Scenes
