#pragma once
#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/Kelmor_Game/UI/CoinExploder.h"

namespace Kelmor_Game::UI {

/// Sits on the animated end-of-level window, so that the "Explode" event of the window's
/// clip starts the coin burst.
class CoinEventAnimator : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    /// The clip event that starts the burst.
    static constexpr std::string_view ExplodeEvent = "Explode";

    /// The burst to start.
    engine::Handle<CoinExploder> exploder;

    /// Starts the burst.
    void Explode();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace Kelmor_Game::UI
