#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// `dynamic_cast<T*>(from)`, remembered per most derived type of `*from`. The answer depends
/// on that type alone (one base subobject of `From` per object), while the cast itself
/// compares type names along the hierarchy: hot lookups such as GetComponent pay that once.
template <class T, class From>
T* CachedCast(From* from) {
    if (!from) return nullptr;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool matches = false;
    };
    constexpr size_t Slots = 64;
    // Per thread, so engines on different threads never share a table.
    static thread_local std::array<Entry, Slots> table{};
    const std::type_info* type = &typeid(*from);
    auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(from));
    size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots;
    for (size_t probe = 0; probe < Slots; ++probe, slot = (slot + 1) % Slots) {
        Entry& entry = table[slot];
        if (entry.type == type) return entry.matches ? reinterpret_cast<T*>(bytes + entry.offset) : nullptr;
        if (entry.type) continue;
        T* cast = dynamic_cast<T*>(from);
        const char* castBytes = reinterpret_cast<const char*>(cast);
        entry = Entry{type, cast ? castBytes - bytes : 0, cast != nullptr};
        return cast;
    }
    return dynamic_cast<T*>(from);  // the table is full: rare types are simply cast
}

}  // namespace engine
