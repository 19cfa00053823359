#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

namespace Kelmor_Game::Gameplay {

class ArrowmanData;

/// The horse under a horseman: it walks or stands as told, moves only while its rider's
/// figure does, and greys when the rider dies.
class HorseAnimator : public engine::Behaviour {
public:
    /// Hash of the horse controller's bool "Walk" (true: the legs walk).
    static int WalkKey();

    /// Sets the horse walking or standing.
    void Play(bool isWalks);
    /// Starts fading the horse to the grey of the dead.
    void ChangeC();

    /// The horse's animation controller.
    engine::Handle<engine::Animator> animator;
    /// The rider's animation controller; the horse runs exactly while it does.
    engine::Handle<engine::Animator> playerAnimator;
    /// Every renderer of the horse, faded together.
    std::vector<engine::Handle<engine::MeshRenderer>> renderers;
    /// The rider's unit record.
    engine::Handle<ArrowmanData> arrowman;
    /// Stand still from the start instead of walking.
    bool stopOnStart = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool greying = false;
};

}  // namespace Kelmor_Game::Gameplay
