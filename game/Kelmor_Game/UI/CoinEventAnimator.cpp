/*
 * Starts the coin burst when the clip's explode event arrives; other events and an empty exploder
 * do nothing.
 */
#include "game/Kelmor_Game/UI/CoinEventAnimator.h"

namespace Kelmor_Game::UI {

void CoinEventAnimator::Explode() {
    if (CoinExploder* burst = exploder.Get()) burst->ExplodeCoins();
}

void CoinEventAnimator::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == ExplodeEvent) Explode();
}

}  // namespace Kelmor_Game::UI
