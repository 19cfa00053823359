#include "engine/audio/detail/SilentBackend.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

int SilentBackend::FramesWanted(float seconds) {
    owed += static_cast<double>(std::max(seconds, 0.0f)) * frequency;
    // Float frame times such as 0.02 s fall a hair short of whole frames; the slack keeps
    // them from losing a frame to rounding.
    const double whole = std::floor(owed + 0.01);
    owed = std::max(owed - whole, 0.0);
    return static_cast<int>(whole);
}

}  // namespace engine::detail
