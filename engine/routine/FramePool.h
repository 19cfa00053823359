#pragma once
#include <cstddef>

namespace engine {

/// Recycles the memory of routine frames by size class, so that starting a routine
/// allocates nothing once routines of that size have run before.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* memory, std::size_t size);
    /// Fills the pool with `count` blocks of `size` bytes ahead of time.
    static void Warm(std::size_t size, int count);
};

}  // namespace engine
