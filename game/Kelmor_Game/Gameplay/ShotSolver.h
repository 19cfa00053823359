#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace Kelmor_Game::Gameplay {

/// Finds the drag elevation whose launch force carries a projectile through a target,
/// on the same ballistic path the game's preview draws.
namespace ShotSolver {

/// The launch force for a drag at this elevation in degrees.
using ForceAt = std::function<engine::Vector2(float degrees)>;

/// The flattest elevation in [minDegrees, maxDegrees] whose flight from `origin` passes
/// through `target`; when none reaches, the one that comes closest.
float Elevation(const engine::Vector3& origin, const engine::Vector3& target, const ForceAt& forceAt,
                float minDegrees, float maxDegrees);
/// Height of the flight above `target` when it reaches the target's x (negative: short).
float HeightAtTarget(const engine::Vector3& origin, const engine::Vector3& target, engine::Vector2 force);

}  // namespace ShotSolver

}  // namespace Kelmor_Game::Gameplay
