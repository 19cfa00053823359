#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "game/Kelmor_Game/Env/FogOptions.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Env {

/// One environment of a level scene (terrain, props and lighting mood), on the root of its
/// objects. Init gives the scene its fog, shadow distance and sun angles, and its sky,
/// sunlight and ambient colours when it has them.
class EnviromentOptions : public Template::Managers::InitObject {
public:
    /// Fog, sun angles and shadow distance.
    FogOptions enviromentSittings;
    /// Clear colour of the main camera.
    std::optional<engine::Color> skyColor;
    /// Colour and strength of the sun.
    std::optional<engine::Color> lightColor;
    std::optional<float> lightIntensity;
    /// Light that reaches every surface.
    std::optional<engine::Color> ambientLight;

    /// Applies this environment's settings to the scene.
    void Init();
};

}  // namespace Kelmor_Game::Env
