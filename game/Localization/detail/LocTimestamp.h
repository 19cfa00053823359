#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Localization::detail {

/// A moment as local time "MM.dd.yyyy HH:mm:ss".
std::string FormatLocalTime(std::chrono::system_clock::time_point moment);
/// Whole seconds of the system clock; unlike its native ticks they reach far past the year 2262.
using Seconds = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;

/// The moment of a text written by FormatLocalTime, or nullopt when it is not one.
std::optional<Seconds> ParseLocalTime(std::string_view text);

}  // namespace Localization::detail
