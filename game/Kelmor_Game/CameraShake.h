#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game {

/// Shakes its own node's local position on impacts. A running shake of a higher layer is
/// never interrupted by a weaker one.
class CameraShake : public engine::Behaviour {
public:
    /// How one shake feels and how much it matters.
    struct ShakeOptions {
        /// Priority: a request below the running shake's layer is dropped.
        int shakeLayer = 0;
        float duration = 0.0f;
        float strength = 1.0f;
        int vibrato = 10;
        float randomness = 90.0f;
        bool snapping = false;
        bool fadeOut = true;
    };

    /// The scene's shake, set when it wakes.
    static CameraShake* Instance() { return instance.Get(); }
    /// Starts a shake unless a stronger one is running.
    void Shake(const ShakeOptions& options);

    /// Layer of the shake in progress, 0 when none.
    int currentShakeLayer = 0;

protected:
    void Awake() override;

private:
    static engine::Handle<CameraShake> instance;
};

}  // namespace Kelmor_Game
