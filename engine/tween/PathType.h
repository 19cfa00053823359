#pragma once
#include <cstdint>

namespace engine {

/// How a path tween joins its points.
enum class PathType : std::uint8_t {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through every point
};

}  // namespace engine
