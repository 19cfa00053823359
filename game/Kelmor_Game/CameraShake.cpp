/*
 * Runs camera shakes as position tweens on the component's own node, using the layer number to
 * decide whether a request replaces the current shake.
 */
#include "game/Kelmor_Game/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Kelmor_Game {

engine::Handle<CameraShake> CameraShake::instance;

void CameraShake::Awake() {
    instance = this;
}

void CameraShake::Shake(const ShakeOptions& options) {
    // An equal layer passes, so layer 2 restarts a running layer 2 shake while layer 1 is dropped.
    if (options.shakeLayer < currentShakeLayer) return;
    engine::Transform& node = GetGameObject().GetTransform();
    node.SetLocalPosition(engine::Vector3(0.0f));
    engine::Tweens::Kill(node);
    engine::Handle<CameraShake> self(this);
    engine::TransformTweens::ShakePosition(node, options.duration, options.strength, options.vibrato,
                                           options.randomness, options.snapping, options.fadeOut)
        .OnComplete([self] {
            // The handle yields null if the component is gone before the tween completes.
            if (CameraShake* shake = self.Get()) shake->currentShakeLayer = 0;
        });
    currentShakeLayer = options.shakeLayer;
}

}  // namespace Kelmor_Game
