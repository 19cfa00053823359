#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/Kelmor_Game/UI/UIKeyCounter.h"
#include "game/Kelmor_Game/UI/UIMoneyDisplay.h"

namespace Scenes {

/// The coin and key read-outs of the level canvas: the coin counter and the key row at the
/// top, and on each result screen a coin counter of its own that the coin burst counts into.
namespace CoinCanvasTemplate {

/// The template of one flying coin.
inline constexpr std::string_view CoinName = "FlyingCoin";

/// The counters a canvas gets; they start through the scene's Initer.
struct Counters {
    Kelmor_Game::UI::UIMoneyDisplay& money;
    Kelmor_Game::UI::UIKeyCounter& keys;
};

/// Registers the flying coin.
void Register();
/// Builds the coin counter and the key row at the top of `root`.
Counters AddCounters(engine::RectTransform& root);
/// Gives a result screen its coin counter and the burst its show clip starts. The win
/// screen has booked the reward by then (`rewardBooked`); the lose screen books it later.
void AddBurst(engine::GameObject& screen, bool rewardBooked);

}  // namespace CoinCanvasTemplate

}  // namespace Scenes
