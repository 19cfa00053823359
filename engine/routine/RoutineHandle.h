#pragma once
#include <cstdint>

namespace engine {

/// Refers to a started routine; goes stale when the routine ends or is stopped.
struct RoutineHandle {
    int record = -1;
    std::uint32_t generation = 0;
    explicit operator bool() const { return record >= 0; }
};

}  // namespace engine
