#pragma once
#include <cstdint>

namespace engine {

/// What a tween linked to a game object does as the object changes.
enum class LinkBehaviour : std::uint8_t {
    KillOnDestroy,  // dies when the object is destroyed
    KillOnDisable,  // also dies when the object is deactivated
};

}  // namespace engine
