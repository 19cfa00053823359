#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/Kelmor_Game/Env/FogOptions.h"

namespace Kelmor_Game::Env {

/// One environment as the level designer writes it in environments.json: its look, the
/// colour of its terrain and the props scattered around the battlefield.
struct EnviromentVariant {
    /// A group of props of one kind.
    struct Props {
        /// "tree", "pine", "snowyPine", "bush", "rock", "snowdrift", "dune", "cactus",
        /// "hill", "mountain" or "mesa" (the last three stand far off, along the horizon).
        std::string kind;
        /// How many are scattered.
        int count = 0;
        /// Replaces the kind's own colour.
        std::optional<engine::Color> color;
    };

    /// The name its root object carries ("Environment meadow").
    std::string name;
    /// Fog, sun angles and shadow distance.
    FogOptions fog;
    /// Sky (the camera's clear colour), sunlight colour and strength, and ambient light;
    /// unset ones leave the scene's as they are.
    std::optional<engine::Color> sky;
    std::optional<engine::Color> light;
    std::optional<float> lightIntensity;
    std::optional<engine::Color> ambient;
    /// Colour of the ground's surface.
    engine::Color terrain{0.49f, 0.70f, 0.35f, 1.0f};
    /// Props scattered behind the battlefield and along the horizon.
    std::vector<Props> props;
};

}  // namespace Kelmor_Game::Env
