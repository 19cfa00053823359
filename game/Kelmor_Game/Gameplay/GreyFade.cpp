#include "game/Kelmor_Game/Gameplay/GreyFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/routine/Waits.h"

namespace Kelmor_Game::Gameplay {

namespace {
constexpr float GreyRate = 2.0f;
}  // namespace

engine::Routine GreyFade(std::vector<engine::Handle<engine::MeshRenderer>> renderers) {
    std::vector<engine::Color> colours;
    for (const auto& handle : renderers) {
        const engine::MeshRenderer* renderer = handle.Get();
        colours.push_back(renderer ? renderer->DrawColor() : DeadGrey);
    }
    engine::MaterialPropertyBlock block;
    for (bool fading = true; fading;) {
        fading = false;
        for (size_t i = 0; i < renderers.size(); ++i) {
            engine::MeshRenderer* renderer = renderers[i].Get();
            if (!renderer || colours[i] == DeadGrey) continue;
            block.SetColor("_Color", colours[i]);
            renderer->SetPropertyBlock(block);
            const float t = std::min(1.0f, GreyRate * engine::Time::DeltaTime());
            colours[i] = glm::mix(colours[i], DeadGrey, t);
            // Close enough is grey: the lerp alone would only approach it.
            if (glm::length(colours[i] - DeadGrey) < 1e-3f) colours[i] = DeadGrey;
            fading = true;
        }
        co_await engine::NextFrame{};
    }
    for (const auto& handle : renderers) {
        if (engine::MeshRenderer* renderer = handle.Get()) {
            block.SetColor("_Color", DeadGrey);
            renderer->SetPropertyBlock(block);
        }
    }
}

}  // namespace Kelmor_Game::Gameplay
