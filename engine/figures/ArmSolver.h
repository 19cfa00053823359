#pragma once
#include "engine/core/Math.h"

namespace engine::figures {

/// Local rotations of a two-bone limb that reaches a point, for authoring key poses.
/// Bones hang along -Y at rest; positions are in the space of the limb's parent.
struct ArmSolution {
    Quaternion upper;
    Quaternion lower;
};

/// Solves the limb from `shoulder` (bone lengths `upperLength`, `lowerLength`) to
/// `target`, bending the elbow towards `pole`. Out-of-reach targets stretch it straight.
ArmSolution SolveArm(const Vector3& shoulder, float upperLength, float lowerLength, const Vector3& target,
                     const Vector3& pole);

}  // namespace engine::figures
