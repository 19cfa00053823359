#include "engine/figures/ArmSolver.h"

#include <algorithm>
#include <cmath>

namespace engine::figures {

namespace {
constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
}

ArmSolution SolveArm(const Vector3& shoulder, float upperLength, float lowerLength, const Vector3& target,
                     const Vector3& pole) {
    const Vector3 toTarget = target - shoulder;
    const float reach = std::clamp(glm::length(toTarget), 1e-4f, upperLength + lowerLength - 1e-4f);
    const Vector3 direction = glm::normalize(toTarget);
    const float cosine = (upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                         (2.0f * upperLength * reach);
    const float shoulderAngle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    Vector3 side = glm::cross(direction, pole);
    if (glm::dot(side, side) < 1e-8f) side = glm::cross(direction, Vector3(1.0f, 0.0f, 0.0f));
    side = glm::normalize(side);
    // Turning the reach direction about `side` towards the pole puts the elbow on the pole's side.
    const Vector3 upperDirection = glm::angleAxis(shoulderAngle, side) * direction;
    const Vector3 elbow = shoulder + upperDirection * upperLength;
    const Quaternion upper = math::FromToRotation(Down, upperDirection);
    const Vector3 lowerDirection = glm::inverse(upper) * glm::normalize(target - elbow);
    return {upper, math::FromToRotation(Down, lowerDirection)};
}

}  // namespace engine::figures
