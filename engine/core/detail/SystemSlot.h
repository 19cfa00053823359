#pragma once
#include <cstddef>

namespace engine::detail {

/// The next unused system slot; each system type takes one on first use.
size_t NextSystemSlot();

/// The slot of system type T, so that finding an engine's system is an index, not a hash of its name.
template <class T>
size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
}

}  // namespace engine::detail
