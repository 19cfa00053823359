#include "game/Kelmor_Game/Gameplay/GreyFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/routine/Waits.h"

namespace Kelmor_Game::Gameplay {

namespace {
constexpr float GreyRate = 2.0f;

// One frame's step of one renderer; false once it is fully grey.
bool StepToGrey(engine::MeshRenderer& renderer, float t, engine::MaterialPropertyBlock& block) {
    renderer.GetPropertyBlock(block);
    float desaturation = block.GetFloat("_Desaturate");
    if (desaturation >= 1.0f) return false;
    desaturation = glm::mix(desaturation, 1.0f, t);
    // Close enough is grey: the lerp alone would only approach it.
    const bool done = 1.0f - desaturation < 1e-3f;
    block.SetFloat("_Desaturate", done ? 1.0f : desaturation);
    block.SetColor("_Color", done ? DeadGrey : glm::mix(renderer.DrawColor(), DeadGrey, t));
    renderer.SetPropertyBlock(block);
    return !done;
}
}  // namespace

engine::Routine GreyFade(std::span<const engine::Handle<engine::MeshRenderer>> renderers) {
    engine::MaterialPropertyBlock block;
    for (bool fading = true; fading;) {
        fading = false;
        const float t = std::min(1.0f, GreyRate * engine::Time::DeltaTime());
        for (const auto& handle : renderers) {
            if (engine::MeshRenderer* renderer = handle.Get())
                fading = StepToGrey(*renderer, t, block) || fading;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace Kelmor_Game::Gameplay
