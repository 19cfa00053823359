#pragma once
#include <cstdint>

namespace engine {

/// How a track moves from one key to the next.
enum class Interpolation : std::uint8_t {
    Linear,  // straight blend (spherical for rotations)
    Step,    // holds each key until the next
    Smooth,  // cubic through neighbouring keys, no sudden change of speed at keys
};

}  // namespace engine
