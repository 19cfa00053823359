/*
 * Number and text helpers with a defined result at the edges of their ranges, where plain signed
 * arithmetic or a direct cast would be undefined behaviour. They keep no state.
 */
#include "game/Template/Scriptable/detail/PrefArithmetic.h"

#include <cmath>
#include <limits>

namespace Template::Scriptable::detail {

std::int32_t PrefArithmetic::Add(std::int32_t a, std::int32_t b) {
    // Unsigned addition wraps by definition: 2147483647 + 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t PrefArithmetic::Negate(std::int32_t a) {
    // -2147483648 has no positive counterpart in 32 bits and comes back unchanged.
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}

std::int32_t PrefArithmetic::Truncate(float value) {
    // NaN has to be caught first: it fails both range checks below and would reach the cast.
    if (std::isnan(value)) return 0;
    // Compared as a double, which holds both integer limits exactly; a float would round
    // 2147483647 up to 2147483648.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (truncated >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(truncated);
}

std::string PrefArithmetic::RemoveAll(std::string text, std::string_view part) {
    // An empty part matches everywhere without moving `start` on, so the loop would never end.
    if (part.empty()) return text;
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    // One pass over the original text; matches formed by a removal stay. "aabb" without "ab" gives
    // "ab".
    for (size_t found = text.find(part); found != std::string::npos; found = text.find(part, start)) {
        result.append(text, start, found - start);
        start = found + part.size();
    }
    result.append(text, start);
    return result;
}

bool PrefArithmetic::IsFiniteFloat(const PrefValue& value) {
    return value.IsFloat() && std::isfinite(value.AsFloat());
}

}  // namespace Template::Scriptable::detail
