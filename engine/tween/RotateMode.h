#pragma once
#include <cstdint>

namespace engine {

/// How a rotation tween reaches Euler angles.
enum class RotateMode : std::uint8_t {
    Fast,           // the shortest way (at most 180 degrees about some axis)
    FastBeyond360,  // the angles themselves: 0 to 720 about y turns twice
};

}  // namespace engine
