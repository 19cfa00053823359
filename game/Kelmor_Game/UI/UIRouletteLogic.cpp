#include "game/Kelmor_Game/UI/UIRouletteLogic.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Kelmor_Game/UI/detail/ShowObject.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Managers/UIManager.h"

namespace Kelmor_Game::UI {

using Analytics::AnalyticsManager;
using detail::SetShown;
using Template::Managers::UIManager;

namespace {

constexpr float NoThanksDelay = 2.0f;
constexpr float NoThanksGrowSeconds = 0.5f;
constexpr float ShortestSwing = 0.9f;
constexpr float LongestSwing = 1.4f;
constexpr const char* Placement = "GET_BONUS";

}  // namespace

int UIRouletteLogic::Factor(SectorType type) {
    switch (type) {
        case SectorType::X2:
            return 2;
        case SectorType::X3:
            return 3;
        case SectorType::X4:
            return 4;
        case SectorType::Chest:
            return 1;
    }
    return 1;
}

float UIRouletteLogic::PointerAngle() const {
    const engine::RectTransform* pointer = pointerParent.Get();
    if (!pointer) return 0.0f;
    const float angle = pointer->LocalEulerAngles().z;
    return angle < 0.0f ? angle + 360.0f : angle;
}

void UIRouletteLogic::OnEnable() {
    UIManager* ui = UIManager::Instance();
    baseReward = ui ? ui->EarnedCoins() : 0;
    // The plain reward is the player's from the moment the dial shows, whatever happens to the
    // game meanwhile; a paid bonus adds to it. The badge waits for the choice.
    if (ui) {
        ui->BookReward();
        SetShown(ui->coinsAdd, false);
    }
    for (int type = 0; type < SectorTypes; ++type) {
        bonusTexts[static_cast<size_t>(type)] =
            fmt::format("<sprite=14> {} <sprite=15>", Bonus(static_cast<SectorType>(type)));
    }
    SetShown(decor, false);
    ChooseLayout();
    HoldBurst();
    engine::Routines::Start(*this, ShowNoThanks());
    StartSwing();
    if (engine::TextLabel* plain = text.Get()) plain->SetText(fmt::format("{} <sprite=15>", baseReward));
    if (AnalyticsManager* ads = AnalyticsManager::Instance())
        ads->_onRewardedLoaded +=
            Template::Tweaks::Event<>::Listener::Bind<&UIRouletteLogic::UpdateGetBonusButton>(*this);
    UpdateGetBonusButton();
}

const std::vector<UIRouletteLogic::Sector>& UIRouletteLogic::Sectors() const {
    if (selectedVariant == 4) return variant4sectors;
    return selectedVariant == 5 ? variant5sectors : variant6sectors;
}

void UIRouletteLogic::ChooseLayout() {
    const float draw = engine::Random::Value();
    selectedVariant = draw <= 0.33f ? 4 : draw <= 0.66f ? 5 : 6;
    SetShown(variant4GM, selectedVariant == 4);
    SetShown(variant5GM, selectedVariant == 5);
    SetShown(variant6GM, selectedVariant == 6);
    const std::vector<Sector>& sectors = Sectors();
    currentSectorType = sectors.empty() ? SectorType::Chest : sectors.front().sectorType;
}

void UIRouletteLogic::HoldBurst() {
    CoinExploder* exploder = burst.Get();
    if (!exploder) return;
    exploder->GetGameObject().SetActive(false);
    // Until the burst counts the reward in, the screen's counter shows the balance as it is.
    if (engine::TextLabel* counter = exploder->coinsCountT.Get())
        UIMoneyDisplay::ShowNumber(
            *counter, Kelmor_Game::detail::StoredInt(Template::Scriptable::Prefs::Points) - baseReward);
}

engine::Routine UIRouletteLogic::ShowNoThanks() {
    SetShown(noThanksBtn, false);
    // Real seconds: a slowed game must not keep the player waiting longer.
    co_await engine::WaitForSecondsRealtime(NoThanksDelay);
    engine::GameObject* button = noThanksBtn.Get();
    if (!button || _playerPressedSomeButton) co_return;
    engine::Transform& transform = button->GetTransform();
    transform.SetLocalScale(engine::Vector3(0.0f));
    button->SetActive(true);
    engine::TransformTweens::Scale(transform, 1.0f, NoThanksGrowSeconds).SetLink(*button);
}

void UIRouletteLogic::StartSwing() {
    ChangeRouletteButton(currentSectorType);
    engine::RectTransform* pointer = pointerParent.Get();
    if (!pointer) return;
    const engine::Handle<UIRouletteLogic> self = this;
    // The angles themselves, so the pointer sweeps the dial rather than the short way round.
    rotationTween = engine::TransformTweens::LocalRotate(*pointer, engine::Vector3(0.0f, 0.0f, SwingTo),
                                                         engine::Random::Range(ShortestSwing, LongestSwing),
                                                         engine::RotateMode::FastBeyond360)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetLink(GetGameObject())
                        .OnUpdate([self] {
                            if (UIRouletteLogic* logic = self.Get()) logic->FollowPointer();
                        });
}

void UIRouletteLogic::FollowPointer() {
    const float angle = PointerAngle();
    for (const Sector& sector : Sectors()) {
        if (sector.leftAngle < angle && angle < sector.rightAngle) {
            if (sector.sectorType != currentSectorType) {
                currentSectorType = sector.sectorType;
                ChangeRouletteButton(currentSectorType);
            }
            return;
        }
    }
}

int UIRouletteLogic::ChangeRouletteButton(SectorType type) {
    if (engine::TextLabel* label = buttonText.Get()) label->SetText(bonusTexts[static_cast<size_t>(type)]);
    return Bonus(type);
}

int UIRouletteLogic::Bonus(SectorType type) const {
    return type == SectorType::Chest ? 0 : baseReward * Factor(type);
}

void UIRouletteLogic::UpdateGetBonusButton() {
    engine::Button* button = _getBonusButton.Get();
    if (!button) return;
    const AnalyticsManager* ads = AnalyticsManager::Instance();
    button->SetInteractable(!_playerPressedSomeButton && ads && ads->RewardedIsReady());
}

void UIRouletteLogic::GetRewardButtons(bool playAd) {
    if (_playerPressedSomeButton) return;
    if (playAd) {
        PlayAD();
    } else {
        NoAd();
    }
    rotationTween.Kill();
}

void UIRouletteLogic::PlayAD() {
    _playerPressedSomeButton = true;
    reciveAd = false;
    UpdateGetBonusButton();
    AnalyticsManager* ads = AnalyticsManager::Instance();
    const engine::Handle<UIRouletteLogic> self = this;
    const auto hidden = [self] {
        if (UIRouletteLogic* logic = self.Get()) logic->OnRewardHidden();
    };
    if (!ads) {
        hidden();
        return;
    }
    ads->ShowRewardedAndInvokeCallbacks(
        Placement,
        [self] {
            if (UIRouletteLogic* logic = self.Get()) logic->reciveAd = true;
        },
        hidden);
}

void UIRouletteLogic::NoAd() {
    _playerPressedSomeButton = true;
    Finish();
}

void UIRouletteLogic::OnRewardHidden() {
    if (!reciveAd) {
        // Closed early or never shown: the plain reward, as if the player had said no thanks.
        _playerPressedSomeButton = false;
        GetRewardButtons(false);
        return;
    }
    reciveAd = false;
    paidFactor = Factor(currentSectorType);
    // Boss battles bring no reward settings of their own yet; their multiplier joins here.
    UIManager* ui = UIManager::Instance();
    Template::Managers::LevelManager* level = Template::Managers::GameManager::CurrentLevel();
    if (ui && level) {
        const int booked = ui->EarnedCoins();
        level->multiply *= static_cast<float>(paidFactor);
        ui->AddToBookedReward(ui->EarnedCoins() - booked);
    }
    Finish();
}

void UIRouletteLogic::Finish() {
    // The badge shows what is booked: the chest's bonus of 0 still pays the plain reward.
    if (UIManager* ui = UIManager::Instance()) ui->DrawCoins();
    SetShown(nextBtn, true);
    SetShown(decor, true);
    if (CoinExploder* exploder = burst.Get()) {
        exploder->GetGameObject().SetActive(true);
        exploder->ExplodeCoins();
    }
    GetGameObject().SetActive(false);
}

}  // namespace Kelmor_Game::UI
