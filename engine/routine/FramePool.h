#pragma once
#include <cstddef>

namespace engine {

/// Recycles the memory of routine frames by size class, so that starting a routine
/// allocates nothing once routines of that size have run before.
namespace FramePool {

void* Allocate(std::size_t size);
void Release(void* memory, std::size_t size);
/// Fills the pool with `count` blocks of `size` bytes ahead of time.
void Warm(std::size_t size, int count);

}  // namespace FramePool

}  // namespace engine
