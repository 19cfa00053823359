#include "game/Kelmor_Game/UI/Chests/UIChestItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Kelmor_Game/UI/Chests/ChestOpener.h"
#include "game/Kelmor_Game/UI/Chests/ChestsGenerator.h"
#include "game/Kelmor_Game/UI/CoinExploder.h"
#include "game/Kelmor_Game/UI/Skins/BastionSkinsManager.h"
#include "game/Kelmor_Game/UI/Skins/SkinsViewer.h"
#include "game/Kelmor_Game/UI/UIBuild.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI::Chests {

using RewardType = KeyChest::RewardType;
using Template::Scriptable::Prefs;

namespace {

constexpr float Hidden = 0.001f;
constexpr float GrowSeconds = 0.2f;
constexpr float TextGrowSeconds = 0.5f;
constexpr float FlightsAfter = 0.5f;
constexpr float FlightMin = 0.2f;
constexpr float FlightMax = 2.0f;
constexpr float PulseBefore = 0.1f;
constexpr float CountAfter = 1.5f;
constexpr float LeaveSeconds = 0.4f;
constexpr float CentreSeconds = 0.5f;
constexpr float SkinScale = 5.0f;
constexpr float SkinGrowSeconds = 1.0f;
constexpr float FaderOpacity = 0.8f;
constexpr float FadeSeconds = 0.5f;
constexpr float UnblockAfter = 0.4f;
constexpr float ButtonsSeconds = 0.2f;

/// The coin counter's coin icon, which pulses as coins arrive.
engine::Transform* CounterCoin() {
    UIMoneyDisplay* money = UIMoneyDisplay::Instance();
    if (!money) return nullptr;
    engine::Transform* coin = money->GetTransform().Find("Coin");
    return coin ? coin : &money->GetTransform();
}

void Pulse() {
    if (engine::Transform* coin = CounterCoin()) CoinExploder::PulseCoins(*coin);
}

void FadeOut(engine::Graphic* graphic) {
    if (graphic) engine::UiTweens::Fade(*graphic, 0.0f, FadeSeconds).SetLink(graphic->GetGameObject());
}

}  // namespace

void UIChestItem::Awake() {
    GetTransform().SetLocalScale(engine::Vector3(0.0f));
}

void UIChestItem::Start() {
    engine::TransformTweens::Scale(GetTransform(), 1.0f, GrowSeconds).SetLink(GetGameObject());
}

int UIChestItem::Coins() const {
    const Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    return level ? static_cast<int>(level->rewardCoins * mult) : 0;
}

void UIChestItem::ShowIcon(RewardType type) {
    shown = type;
    for (size_t i = 0; i < icons.size(); ++i)
        if (engine::GameObject* group = icons[i].rewardObject.Get())
            group->SetActive(i == static_cast<size_t>(type));
}

void UIChestItem::Init(RewardType type) {
    switch (type) {
        case RewardType::MoneyX1:
            mult = bonus1;
            break;
        case RewardType::MoneyX1_5:
            mult = bonus2;
            break;
        case RewardType::MoneyX2:
            mult = bonus3;
            break;
        case RewardType::Skin:
            mult = -1.0f;
            break;
    }
    if (type != RewardType::Skin) {
        ShowIcon(type);
        StartCoins();
        return;
    }
    const ChestsGenerator* room = ChestsGenerator::Instance();
    skinID = room ? room->tower() : -1;
    Skins::BastionSkinsManager* skins = Skins::BastionSkinsManager::Instance();
    if (skinID < 0 || !skins) {
        // Nothing left to win: the skin chest pays like the plainest one.
        mult = bonus1;
        ShowIcon(RewardType::MoneyX1);
        StartCoins();
        return;
    }
    ShowIcon(RewardType::Skin);
    skins->AddSkin(skinID, true);
    if (engine::TextLabel* named = skinName.Get())
        UIBuild::Localize(*named, skins->skinsList[static_cast<size_t>(skinID)].name);
    StartSkin();
}

void UIChestItem::StartCoins() {
    if (engine::TextLabel* amount = text.Get()) {
        amount->GetGameObject().SetActive(true);
        amount->SetText(UIMoneyDisplay::FormatNumberToK(Coins()) + " <sprite=15>");
        engine::Transform& shown = amount->GetTransform();
        const engine::Vector3 full = shown.LocalScale();
        shown.SetLocalScale(engine::Vector3(0.0f));
        engine::TransformTweens::Scale(shown, full, TextGrowSeconds).SetLink(amount->GetGameObject());
    }
    // The coins are the player's once the card shows them, even if the game ends mid-count.
    detail::AddToStored(Prefs::Points, Coins());
    detail::SaveStore();
    engine::Routines::Start(*this, CoinSequence());
}

engine::Routine UIChestItem::CoinSequence() {
    co_await engine::WaitForSeconds(FlightsAfter);
    engine::Transform* target = CounterCoin();
    const auto kind = static_cast<size_t>(shown);
    if (target && kind < icons.size()) {
        for (const engine::Handle<engine::RectTransform>& handle : icons[kind].money) {
            engine::RectTransform* coin = handle.Get();
            if (!coin) continue;
            const float flight = engine::Random::Range(FlightMin, FlightMax);
            const engine::Handle<engine::GameObject> flying = &coin->GetGameObject();
            engine::TransformTweens::Move(*coin, target->Position(), flight)
                .SetEase(engine::Ease::Linear)
                .SetLink(coin->GetGameObject());
            engine::TransformTweens::Scale(*coin, 1.0f, flight - PulseBefore)
                .SetLink(coin->GetGameObject())
                .OnComplete([flying] {
                    Pulse();
                    if (engine::GameObject* arrived = flying.Get()) engine::Destroy(*arrived);
                });
        }
    }
    co_await engine::WaitForSeconds(CountAfter);
    Pulse();
    if (UIMoneyDisplay* money = UIMoneyDisplay::Instance()) money->UpdateText();
    engine::TransformTweens::LocalRotate(GetTransform(), {0.0f, 0.0f, 180.0f}, LeaveSeconds)
        .SetLink(GetGameObject());
    engine::TransformTweens::Scale(GetTransform(), Hidden, LeaveSeconds).SetLink(GetGameObject());
}

void UIChestItem::StartSkin() {
    if (engine::TextLabel* amount = text.Get()) amount->GetGameObject().SetActive(false);
    if (Skins::SkinsViewer* studio = Skins::SkinsViewer::GetInstance()) {
        studio->Init();
        studio->RenderImage(skinID, texture);
    }
    if (engine::RawImage* picture = rawImage.Get()) picture->texture = texture;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform()))
        engine::UiTweens::AnchorPos(*rect, engine::Vector2(0.0f), CentreSeconds).SetLink(GetGameObject());
    engine::TransformTweens::Scale(GetTransform(), SkinScale, SkinGrowSeconds).SetLink(GetGameObject());
    if (engine::Image* dark = fader.Get()) {
        dark->raycastTarget = true;
        engine::UiTweens::Fade(*dark, FaderOpacity, FadeSeconds).SetLink(dark->GetGameObject());
    }
    engine::Routines::Start(*this, KeepTurning());
    engine::Routines::Start(*this, SkinHold());
}

engine::Routine UIChestItem::KeepTurning() {
    while (true) {
        if (Skins::SkinsViewer* studio = Skins::SkinsViewer::GetInstance()) {
            studio->Rotate();
            studio->RenderImage(skinID, texture);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine UIChestItem::SkinHold() {
    if (ChestOpener* taps = opener.Get()) taps->SetEnabled(false);
    co_await engine::WaitUntil([this] { return hide; });
    if (ChestOpener* taps = opener.Get()) taps->SetEnabled(true);
    FadeOut(rawImage.Get());
    FadeOut(particle.Get());
    FadeOut(fader.Get());
    co_await engine::WaitForSeconds(UnblockAfter);
    if (engine::Image* dark = fader.Get()) dark->raycastTarget = false;
    // The faded card leaves the screen, so the chests behind it read again.
    engine::TransformTweens::Scale(GetTransform(), Hidden, LeaveSeconds).SetLink(GetGameObject());
}

void UIChestItem::ApplySkin() {
    if (Skins::BastionSkinsManager* skins = Skins::BastionSkinsManager::Instance()) {
        skins->SetSkin(skinID);
        detail::SaveStore();
    }
    SetHide();
}

void UIChestItem::SetHide() {
    hide = true;
    for (engine::RectTransform* button : {applyBtn.Get(), laterBtn.Get()})
        if (button)
            engine::TransformTweens::Scale(*button, 0.0f, ButtonsSeconds).SetLink(button->GetGameObject());
}

}  // namespace Kelmor_Game::UI::Chests
