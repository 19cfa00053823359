#include "game/Kelmor_Game/UI/UIMissionCoinExplode.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Kelmor_Game/UI/CoinExploder.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"

namespace Kelmor_Game::UI {

namespace {

constexpr float ScatterSeconds = 0.3f;
constexpr float GrowSeconds = 0.2f;
constexpr float WaitBeforeFlight = 1.0f;
constexpr float ShortestFlight = 0.2f;
constexpr float LongestFlight = 2.0f;
constexpr float FullSize = 0.999f;

/// Some element between `element` and its canvas (which the screen scales) is not at full size.
bool Growing(const engine::Transform& element) {
    for (const engine::Transform* at = &element; at->Parent(); at = at->Parent())
        if (at->LocalScale().x < FullSize) return true;
    return false;
}

}  // namespace

void UIMissionCoinExplode::ExplodeCoins() {
    pool.clear();
    if (GetGameObject().ActiveInHierarchy()) engine::Routines::Start(*this, Burst());
}

engine::Routine UIMissionCoinExplode::Burst() {
    // A panel still growing from nothing has no screen places to start the coins from.
    while (Growing(GetTransform())) co_await engine::NextFrame();
    engine::Transform* parent = GetTransform().Parent();
    // The coins live beside the row, which flies away and hides before they land.
    engine::Transform* home = parent && parent->Parent() ? parent->Parent() : parent;
    if (!home) co_return;
    const engine::Vector3 from = center ? center->Position() : GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Templates::Spawn(coinTemplate);
        auto* flyer = copy ? dynamic_cast<engine::RectTransform*>(&copy->GetTransform()) : nullptr;
        if (!flyer) {
            spdlog::error("mission coin template '{}' is no UI element", coinTemplate);
            if (copy) engine::Destroy(*copy);
            co_return;
        }
        copy->SetActive(false);
        flyer->SetParent(home, false);
        flyer->SetAsLastSibling();
        pool.emplace_back(flyer);
        Launch(*flyer, from);
    }
}

void UIMissionCoinExplode::Launch(engine::RectTransform& flyer, engine::Vector3 from) {
    engine::GameObject& object = flyer.GetGameObject();
    flyer.SetPosition(from);
    flyer.SetLocalScale(engine::Vector3(0.0f));
    const engine::Vector2 scatter =
        engine::Random::InsideUnitCircle() * (spread * static_cast<float>(engine::Screen::Width())) + offcet;
    engine::TransformTweens::Move(flyer, from + engine::Vector3(scatter, 0.0f), ScatterSeconds)
        .SetLink(object);
    const float size = std::clamp(engine::Random::Value() + 0.5f, 0.0f, 1.0f);
    engine::TransformTweens::Scale(flyer, engine::Vector3(size), GrowSeconds).SetLink(object);
    object.SetActive(true);
    const engine::RectTransform* target = coin.Get();
    if (!target) return;
    const engine::Handle<engine::GameObject> self = &object;
    const engine::Handle<engine::Transform> pulse = coinsCounter;
    engine::TransformTweens::Move(flyer, target->Position(),
                                  engine::Random::Range(ShortestFlight, LongestFlight))
        .SetDelay(WaitBeforeFlight)
        .SetEase(engine::Ease::Linear)
        .SetLink(object)
        .OnComplete([self, pulse] {
            if (engine::GameObject* arrived = self.Get()) engine::Destroy(*arrived);
            if (engine::Transform* icon = pulse.Get()) CoinExploder::PulseCoins(*icon);
            if (UIMoneyDisplay* counter = UIMoneyDisplay::Instance()) counter->UpdateText();
        });
}

}  // namespace Kelmor_Game::UI
