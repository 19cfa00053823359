#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"

#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Merger.h"
#include "game/Kelmor_Game/UI/NumberCulture.h"
#include "game/Kelmor_Game/UI/detail/CoinNumberFormat.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"
#include "game/Template/Tweaks/NonAllocString.h"

namespace Kelmor_Game::UI {

using detail::CoinNumberFormat;
using Template::Managers::GameManager;

engine::Handle<UIMoneyDisplay> UIMoneyDisplay::instance;

namespace {

using Listener = Template::Tweaks::Event<>::Listener;

// The tests run from small to large, and the first one also takes negatives, which Scaled does not
// accept. Dividing by a double keeps the decimals: 12345 becomes 12.345 and shows as 12.35k, while
// 1234567 shows as 1.23M.
CoinNumberFormat::Text CoinText(int num) {
    const NumberCulture& culture = NumberCulture::Current();
    if (num < 10'000) return CoinNumberFormat::Grouped(num, culture);
    if (num < 100'000) return CoinNumberFormat::Scaled(num / 1000.0, 2, "k", culture);
    if (num < 1'000'000) return CoinNumberFormat::Scaled(num / 1000.0, 1, "k", culture);
    if (num < 100'000'000) return CoinNumberFormat::Scaled(num / 1'000'000.0, 2, "M", culture);
    return CoinNumberFormat::Scaled(num / 1'000'000.0, 1, "M", culture);
}

// There is no step to millions here: 1500 gives 1.5k and 2000000 gives 2000k.
CoinNumberFormat::Text PrizeText(int num) {
    const NumberCulture& culture = NumberCulture::Current();
    if (num < 1000) return CoinNumberFormat::Grouped(num, culture);
    return CoinNumberFormat::Scaled(num / 1000.0, 2, "k", culture);
}

}  // namespace

void UIMoneyDisplay::Awake() {
    instance = this;
}

void UIMoneyDisplay::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    InitObject::OnDestroy();
}

std::string UIMoneyDisplay::FormatNumber(int num) {
    return std::string(CoinText(num).View());
}

std::string UIMoneyDisplay::FormatNumberToK(int num) {
    return std::string(PrizeText(num).View());
}

void UIMoneyDisplay::ShowNumber(engine::TextLabel& label, int num) {
    label.SetText(Template::Tweaks::NonAllocString::Get().Append(CoinText(num).View()).ToString());
}

void UIMoneyDisplay::UpdateText() {
    if (engine::TextLabel* label = counterT.Get())
        ShowNumber(*label, Kelmor_Game::detail::StoredInt(Template::Scriptable::Prefs::Points));
}

void UIMoneyDisplay::StartObject() {
    UpdateText();
    engine::Routines::Start(*this, FollowBalanceChanges());
}

engine::Routine UIMoneyDisplay::FollowBalanceChanges() {
    co_await engine::NextFrame();
    // Only battle levels have a merge board; elsewhere the balance changes only where it is refreshed.
    Merger* merger = Merger::Instance();
    if (!merger) co_return;
    Template::Managers::LevelManager* level = GameManager::CurrentLevel();
    Gameplay::Bastion* enemy = level ? level->Enemy() : nullptr;
    if (BastionMans* crew = enemy ? enemy->GetMans() : nullptr)
        crew->OnManDeath += Listener::Bind<&UIMoneyDisplay::UpdateText>(*this);
    merger->OnByUnit += Listener::Bind<&UIMoneyDisplay::UpdateText>(*this);
}

}  // namespace Kelmor_Game::UI
