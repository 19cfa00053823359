#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Shortens a key or id for logs: its first four characters, then how long it is
/// ("abcd… (86 chars)"). Keys shorter than twelve characters show nothing of themselves.
std::string MaskSecret(std::string_view secret);

}  // namespace engine
