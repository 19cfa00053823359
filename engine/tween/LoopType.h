#pragma once
#include <cstdint>

namespace engine {

/// How a looping tween starts each new loop.
enum class LoopType : std::uint8_t {
    Restart,      // from the start value again
    Yoyo,         // back and forth: every second loop plays backwards
    Incremental,  // each loop goes on from where the last one ended
};

}  // namespace engine
