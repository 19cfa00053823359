#pragma once
#include "engine/core/Math.h"

namespace Kelmor_Game::Env {

/// The look of an environment: fog colour and distances, the sun's angles and how far
/// shadows reach.
struct FogOptions {
    /// Colour of the fog.
    engine::Color color{0.75f, 0.85f, 0.95f, 1.0f};
    /// Distance where fog hides everything.
    float max = 150.0f;
    /// Distance where fog begins.
    float min = 40.0f;
    /// Local Euler angles in degrees of the scene's directional light.
    engine::Vector3 lightRot{50.0f, -30.0f, 0.0f};
    /// Shadow draw distance.
    int shadowLength = 40;
};

}  // namespace Kelmor_Game::Env
