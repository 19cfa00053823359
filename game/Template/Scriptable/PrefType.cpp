#include "game/Template/Scriptable/PrefType.h"

#include <array>

namespace Template::Scriptable {
namespace {
constexpr std::array<std::string_view, 4> Names{"String", "Int", "Float", "Bool"};
}  // namespace

std::string_view PrefTypeName(PrefType type) {
    const int number = static_cast<int>(type);
    if (number >= 0 && number < static_cast<int>(Names.size())) return Names[static_cast<size_t>(number)];
    // Outside the four types: the caller prints the number itself.
    return {};
}

std::optional<PrefType> ParsePrefType(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<PrefType>(i);
    }
    return std::nullopt;
}

}  // namespace Template::Scriptable
