#pragma once
#include <string_view>

namespace engine::detail {

/// True for the names shaders use for the main colour ("_Color", "_BaseColor"); logs
/// how to fix any other name, on behalf of `who`.
bool IsMainColorName(std::string_view name, std::string_view who);

}  // namespace engine::detail
