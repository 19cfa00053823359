#include "game/Kelmor_Game/Gameplay/HorseAnimator.h"

#include "engine/routine/Routines.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/GreyFade.h"

namespace Kelmor_Game::Gameplay {

int HorseAnimator::WalkKey() {
    static const int key = engine::Animator::StringToHash("Walk");
    return key;
}

void HorseAnimator::Start() {
    if (ArrowmanData* rider = arrowman.Get())
        rider->OnDeath += Template::Tweaks::Event<>::Listener::Bind<&HorseAnimator::ChangeC>(*this);
    if (stopOnStart) Play(false);
}

void HorseAnimator::LateUpdate() {
    // A dead rider's controller is switched off; the horse freezes in the same pose.
    engine::Animator* horse = animator.Get();
    const engine::Animator* rider = playerAnimator.Get();
    if (horse && rider) horse->SetEnabled(rider->Enabled());
}

void HorseAnimator::Play(bool isWalks) {
    if (engine::Animator* horse = animator.Get()) horse->SetBool(WalkKey(), isWalks);
}

void HorseAnimator::ChangeC() {
    if (greying) return;
    greying = true;
    engine::Routines::Start(*this, GreyFade(renderers));
}

}  // namespace Kelmor_Game::Gameplay
