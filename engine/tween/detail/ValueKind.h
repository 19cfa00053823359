#pragma once
#include <cstdint>

namespace engine::detail {

/// How a tween turns its eased progress into a value.
enum class ValueKind : std::uint8_t {
    None,      // timing only (delayed calls, sequence callbacks)
    Linear,    // from + change * eased (float and vectors)
    Rotation,  // spherical from `from` to `change` (quaternions as x, y, z, w)
    Punch,     // start + a decaying back-and-forth offset
    Shake,     // start + an offset jumping about in random directions
    Path,      // along the points of TweenExtras::path
    Sequence,  // drives child tweens
};

}  // namespace engine::detail
