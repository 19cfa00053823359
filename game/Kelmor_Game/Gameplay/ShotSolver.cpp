#include "game/Kelmor_Game/Gameplay/ShotSolver.h"

#include <cmath>
#include <limits>

#include "engine/physics/Physics.h"

namespace Kelmor_Game::Gameplay {

namespace {
constexpr float ScanStep = 0.5f;
constexpr int Bisections = 24;
// Heights for flights that never reach the target's x rank below every real miss.
constexpr float NeverReaches = -1e6f;
}  // namespace

float ShotSolver::HeightAtTarget(const engine::Vector3& origin, const engine::Vector3& target,
                                 engine::Vector2 force) {
    const float dx = target.x - origin.x;
    if (force.x == 0.0f || dx / force.x <= 0.0f) return NeverReaches;
    const float t = dx / force.x;
    const float g = glm::length(engine::Physics::Gravity2D());
    return origin.y + force.y * t - 0.5f * g * t * t - target.y;
}

float ShotSolver::Elevation(const engine::Vector3& origin, const engine::Vector3& target,
                            const ForceAt& forceAt, float minDegrees, float maxDegrees) {
    const auto miss = [&](float degrees) { return HeightAtTarget(origin, target, forceAt(degrees)); };
    float best = minDegrees;
    float bestMiss = std::numeric_limits<float>::max();
    float previous = minDegrees;
    float previousMiss = miss(minDegrees);
    for (float degrees = minDegrees; degrees <= maxDegrees; degrees += ScanStep) {
        const float m = miss(degrees);
        if (std::abs(m) < bestMiss) {
            bestMiss = std::abs(m);
            best = degrees;
        }
        if ((m >= 0.0f) != (previousMiss >= 0.0f)) {
            float low = previous;
            float high = degrees;
            for (int i = 0; i < Bisections; ++i) {
                const float mid = 0.5f * (low + high);
                if ((miss(mid) >= 0.0f) == (previousMiss >= 0.0f))
                    low = mid;
                else
                    high = mid;
            }
            return 0.5f * (low + high);
        }
        previous = degrees;
        previousMiss = m;
    }
    return best;
}

}  // namespace Kelmor_Game::Gameplay
