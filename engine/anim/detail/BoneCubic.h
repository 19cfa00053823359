#pragma once
#include "engine/core/Math.h"

namespace engine::detail {

/// The smooth curve of a track between two neighbouring keys: its ends and end tangents
/// (for rotations, on the hemisphere of the first key), as four-component values.
struct BoneCubic {
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::vec4 fromTangent{0.0f};
    glm::vec4 toTangent{0.0f};

    /// The point at `s` in [0, 1] along the curve.
    glm::vec4 At(float s) const {
        const float s2 = s * s;
        const float s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * from + (s3 - 2 * s2 + s) * fromTangent + (-2 * s3 + 3 * s2) * to +
               (s3 - s2) * toTangent;
    }
};

}  // namespace engine::detail
