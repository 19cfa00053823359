#pragma once
#include <cstdint>

namespace engine {

/// When a tween advances: once per frame after the routines, or in each physics step.
enum class UpdateType : std::uint8_t {
    Frame,
    Fixed,
};

}  // namespace engine
