#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Localization::detail {

/// A moment as local time "MM.dd.yyyy HH:mm:ss".
std::string FormatLocalTime(std::chrono::system_clock::time_point moment);
/// The moment of a text written by FormatLocalTime, or nullopt when it is not one.
std::optional<std::chrono::system_clock::time_point> ParseLocalTime(std::string_view text);

}  // namespace Localization::detail
