#pragma once
#include <optional>
#include <string_view>

namespace Template::Scriptable {

/// The value type of a preference key. Stored files may hold other numbers; those are kept as they are.
enum class PrefType : int { String = 0, Int = 1, Float = 2, Bool = 3 };

/// "String", "Int", "Float" or "Bool"; empty for any other value.
std::string_view PrefTypeName(PrefType type);
/// The type with this name, if any.
std::optional<PrefType> ParsePrefType(std::string_view name);

}  // namespace Template::Scriptable
