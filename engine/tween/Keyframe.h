#pragma once
#include <limits>

namespace engine {

/// One key of an AnimationCurve: a value at a time, with the slopes leaving it on each side.
/// Tangents left as Auto are chosen so the curve passes smoothly through its neighbours.
struct Keyframe {
    static constexpr float Auto = std::numeric_limits<float>::infinity();

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = Auto;
    float outTangent = Auto;
};

}  // namespace engine
