#include "engine/services/SecretMask.h"

#include <fmt/format.h>

namespace engine {

std::string MaskSecret(std::string_view secret) {
    // Four characters of a short key would give away too large a part of it.
    constexpr size_t Shown = 4;
    constexpr size_t Shortest = 12;
    if (secret.size() < Shortest) return fmt::format("… ({} chars)", secret.size());
    return fmt::format("{}… ({} chars)", secret.substr(0, Shown), secret.size());
}

}  // namespace engine
