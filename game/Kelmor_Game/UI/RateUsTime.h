#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Kelmor_Game::UI {

/// The stored form of the rate panel's last showing: the decimal text of a signed 64-bit
/// number whose low 62 bits count 100 ns ticks since 1 January of year 1, UTC, and whose top
/// bit marks a local-time value (so the text is negative).
class RateUsTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// The stored text of a moment, marked as local time.
    static std::string ToStored(TimePoint moment);
    /// The moment a stored text names; nullopt when it is not such a number.
    static std::optional<TimePoint> FromStored(std::string_view text);
};

}  // namespace Kelmor_Game::UI
