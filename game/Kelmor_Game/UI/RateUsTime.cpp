#include "game/Kelmor_Game/UI/RateUsTime.h"

#include <charconv>
#include <cstdint>

namespace Kelmor_Game::UI {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Ticks from 1 January of year 1 to the Unix epoch.
constexpr std::int64_t EpochTicks = 621'355'968'000'000'000;
constexpr std::uint64_t LocalFlag = std::uint64_t{1} << 63;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;

}  // namespace

std::string RateUsTime::ToStored(TimePoint moment) {
    const std::int64_t ticks =
        std::chrono::duration_cast<Ticks>(moment.time_since_epoch()).count() + EpochTicks;
    const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & TicksMask) | LocalFlag;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<RateUsTime::TimePoint> RateUsTime::FromStored(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    // The kind bits say local or UTC; both carry UTC ticks in the low bits here.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & TicksMask);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Ticks(ticks - EpochTicks)));
}

}  // namespace Kelmor_Game::UI
