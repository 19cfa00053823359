/*
 * Writes and reads timestamps in local time with one shared pattern, so ParseLocalTime can read
 * back what FormatLocalTime wrote, to the second.
 */
#include "game/Localization/detail/LocTimestamp.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace Localization::detail {
namespace {
constexpr const char* Pattern = "%m.%d.%Y %H:%M:%S";
}

std::string FormatLocalTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The pattern takes 19 characters for a four-digit year; if the text did not fit, strftime
    // would return 0 and the result would be empty.
    char text[32];
    const size_t length = std::strftime(text, sizeof text, Pattern, &local);
    return std::string(text, length);
}

std::optional<std::chrono::system_clock::time_point> ParseLocalTime(std::string_view text) {
    std::tm local{};
    std::istringstream in{std::string(text)};
    in >> std::get_time(&local, Pattern);
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    // Anything but white space after the time makes the parse fail.
    if (!in.eof()) return std::nullopt;
    local.tm_isdst = -1;  // let the library decide whether summer time applied then
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace Localization::detail
