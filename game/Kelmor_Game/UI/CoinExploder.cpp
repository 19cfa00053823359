#include "game/Kelmor_Game/UI/CoinExploder.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/audioManager.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"
#include "game/Kelmor_Game/detail/ArmyStore.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace Kelmor_Game::UI {

using Template::Managers::GameManager;

namespace {

// Room reserved in Awake, not a limit: the pool can grow past it.
constexpr std::size_t PoolCapacity = 50;
/// Coins spawned or launched per frame after the first one.
constexpr int Batch = 5;
constexpr float ScatterSeconds = 0.3f;
constexpr float GrowSeconds = 0.2f;
constexpr float WaitBeforeFlights = 1.0f;
constexpr float ShortestFlight = 0.2f;
constexpr float LongestFlight = 2.0f;
/// A coin disappears this long before its flight ends, as it reaches the icon.
constexpr float VanishEarly = 0.1f;
/// The exact total shows this long after the flights began.
constexpr float TotalAfter = 2.0f;
constexpr float PulseSeconds = 0.2f;

}  // namespace

void CoinExploder::Awake() {
    pool.reserve(PoolCapacity);
}

int CoinExploder::GetCoins() {
    if (const Template::Managers::LevelManager* level = GameManager::CurrentLevel())
        return static_cast<int>(level->rewardCoins * level->multiply);
    // Boss battles bring no reward settings of their own yet, so there is nothing to count in.
    return 0;
}

void CoinExploder::PulseCoins(engine::Transform& coin) {
    if (coin.LocalScale().x > 1.0f) return;
    engine::Tweens::Kill(coin);
    // A punch also swings below 1, where the check above lets a new pulse in; without this reset
    // the new punch would start from that leftover scale.
    coin.SetLocalScale(engine::Vector3(1.0f));
    engine::TransformTweens::PunchScale(coin, engine::Vector3(1.0f / 3.0f), PulseSeconds, 10, 1.0f)
        .SetLink(coin.GetGameObject());
}

void CoinExploder::ExplodeCoins() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    engine::Routines::Start(*this, Burst());
}

void CoinExploder::Spawn() {
    engine::GameObject* copy = engine::Templates::Spawn(coinTemplate);
    if (!copy) return;
    auto* flyer = dynamic_cast<engine::RectTransform*>(&copy->GetTransform());
    if (!flyer) {
        spdlog::error("coin template '{}' is no UI element; build it with RectTransform::Create",
                      coinTemplate);
        engine::Destroy(*copy);
        return;
    }
    copy->SetActive(false);
    flyer->SetParent(&GetTransform(), false);
    pool.emplace_back(flyer);
}

void CoinExploder::Scatter(engine::RectTransform& flyer) {
    const engine::Vector2 from = center ? center->AnchoredPosition() : engine::Vector2(0.0f);
    flyer.SetAnchoredPosition(from);
    flyer.SetLocalScale(engine::Vector3(0.0f));
    engine::GameObject& object = flyer.GetGameObject();
    const engine::Vector2 to = from + engine::Random::InsideUnitCircle() * spread + offcet;
    engine::UiTweens::AnchorPos(flyer, to, ScatterSeconds).SetLink(object);
    // Sizes lie between 0.5 and 1: a random 0.2 gives 0.7, and 0.5 or more gives full size.
    const float size = std::clamp(engine::Random::Value() + 0.5f, 0.0f, 1.0f);
    engine::TransformTweens::Scale(flyer, engine::Vector3(size), GrowSeconds).SetLink(object);
    object.SetActive(true);
}

engine::Routine CoinExploder::Burst() {
    // Coins destroyed after an earlier burst leave empty handles; dropping them now makes `first`
    // the index of this burst's first coin.
    std::erase_if(pool, [](const engine::Handle<engine::RectTransform>& flyer) { return flyer.Empty(); });
    const std::size_t first = pool.size();
    for (int i = 0; i < count; ++i) {
        Spawn();
        if (i % Batch == 0) co_await engine::NextFrame();
    }
    // With a balance of 1200 and a reward of 200, a booked reward starts the count at 1000 and
    // ends on 1200; an unbooked one starts at 1200 and ends on 1400.
    coinsCount = Kelmor_Game::detail::StoredInt(Template::Scriptable::Prefs::Points) -
                 (rewardBookedBefore ? GetCoins() : 0);
    ShowCount(coinsCount);
    for (std::size_t i = first; i < pool.size(); ++i) {
        if (engine::RectTransform* flyer = pool[i].Get()) Scatter(*flyer);
        if ((i - first) % Batch == 0) co_await engine::NextFrame();
    }
    Audio::audioManager::PlayFxAudioStatic(Audio::FxType::getCoins);
    engine::Routines::Start(*this, CountUp());
}

void CoinExploder::Launch(engine::RectTransform& flyer, std::vector<Step>& steps) {
    const float seconds = engine::Random::Range(ShortestFlight, LongestFlight);
    engine::TransformTweens::Move(flyer, coin->Position(), seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(flyer.GetGameObject());
    steps.push_back({seconds - VanishEarly, Step::Kind::Vanish, &flyer});
    steps.push_back({seconds, Step::Kind::Arrive, &flyer});
}

engine::Routine CoinExploder::CountUp() {
    const int startMoney = coinsCount;
    // Longer than the 0.3 s scatter, so the coins have settled before the flights take over their
    // position.
    co_await engine::WaitForSeconds(WaitBeforeFlights);
    std::vector<Step> steps;
    steps.reserve(pool.size() * 2 + 1);
    if (!coin) spdlog::error("coin burst '{}' has no coin icon to fly to; set its coin", Name());
    for (const engine::Handle<engine::RectTransform>& flyer : pool) {
        if (engine::RectTransform* found = flyer.Get(); found && coin) Launch(*found, steps);
    }
    // Added even when no coin could be launched, so the counter still reaches the exact total.
    steps.push_back({TotalAfter, Step::Kind::Total, nullptr});
    // Steps due in the same frame run in time order, and the exact total always comes last.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        // The longest flight can last 2 s, equal to TotalAfter; such a tie is settled by the order
        // of Kind, where Total is last.
        return a.at != b.at ? a.at < b.at : a.kind < b.kind;
    });
    const float begun = engine::Time::GameTime();
    for (std::size_t next = 0; next < steps.size();) {
        co_await engine::NextFrame();
        const float elapsed = engine::Time::GameTime() - begun;
        // A slow frame can make several steps due at once; they all run here instead of one per
        // frame.
        for (; next < steps.size() && steps[next].at <= elapsed; ++next) Run(steps[next], startMoney);
    }
}

void CoinExploder::Run(const Step& step, int startMoney) {
    switch (step.kind) {
        case Step::Kind::Vanish:
            if (engine::RectTransform* flyer = step.flyer.Get()) {
                engine::Tweens::Kill(*flyer);
                engine::Destroy(flyer->GetGameObject());
            }
            break;
        // Each arrival adds half of a coin's even share: a reward of 520 over 26 coins gives 520 /
        // 26 * 0.5 = 10, so 26 arrivals show 260 and Total brings the rest. A share that truncates
        // to 0 counts as 1, so the number still moves.
        case Step::Kind::Arrive: {
            Pulse();
            const int share =
                static_cast<int>(static_cast<float>(GetCoins()) / static_cast<float>(count) * 0.5f);
            coinsCount += share > 0 ? share : 1;
            ShowCount(coinsCount);
            break;
        }
        case Step::Kind::Total:
            Pulse();
            ShowCount(startMoney + GetCoins());
            break;
    }
}

void CoinExploder::ShowCount(int value) {
    if (engine::TextLabel* label = coinsCountT.Get()) UIMoneyDisplay::ShowNumber(*label, value);
}

void CoinExploder::Pulse() {
    if (engine::RectTransform* icon = coin.Get()) PulseCoins(*icon);
}

}  // namespace Kelmor_Game::UI
