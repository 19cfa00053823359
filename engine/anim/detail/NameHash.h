#pragma once
#include <cstdint>
#include <string_view>

namespace engine::detail {

/// 32-bit FNV-1a of a name, as the ids of parameters, states and layers.
constexpr int NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine::detail
