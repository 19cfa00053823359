#include "game/Kelmor_Game/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Kelmor_Game/UI/OptionSettings.h"

namespace Kelmor_Game {
namespace {

// What is left of a shake for a player who asked for less: a hint of the impact, no sway.
constexpr float ReducedStrength = 0.15f;

}  // namespace

engine::Handle<CameraShake> CameraShake::instance;

void CameraShake::Awake() {
    instance = this;
}

void CameraShake::Shake(const ShakeOptions& options) {
    if (options.shakeLayer < currentShakeLayer) return;
    engine::Transform& node = GetGameObject().GetTransform();
    node.SetLocalPosition(engine::Vector3(0.0f));
    engine::Tweens::Kill(node);
    engine::Handle<CameraShake> self(this);
    const float strength =
        UI::OptionSettings::ReduceShake() ? options.strength * ReducedStrength : options.strength;
    engine::TransformTweens::ShakePosition(node, options.duration, strength, options.vibrato,
                                           options.randomness, options.snapping, options.fadeOut)
        .OnComplete([self] {
            if (CameraShake* shake = self.Get()) shake->currentShakeLayer = 0;
        });
    currentShakeLayer = options.shakeLayer;
}

}  // namespace Kelmor_Game
