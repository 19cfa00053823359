#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Template/Scriptable/PrefValue.h"

namespace Template::Scriptable::detail {

/// The arithmetic both store backends share: 32-bit integers wrap instead of overflowing,
/// floats are truncated toward zero, texts lose every occurrence of a part.
namespace PrefArithmetic {

std::int32_t Add(std::int32_t a, std::int32_t b);
std::int32_t Negate(std::int32_t a);
/// Truncates toward zero, saturating at the limits of a 32-bit integer (NaN gives 0).
std::int32_t Truncate(float value);
/// `text` with every occurrence of `part` removed (nothing is removed for an empty part).
std::string RemoveAll(std::string text, std::string_view part);
/// True for a float value that JSON can hold.
bool IsFiniteFloat(const PrefValue& value);

}  // namespace PrefArithmetic

}  // namespace Template::Scriptable::detail
