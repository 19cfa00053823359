/*
 * Reads a boxed preference value back without converting between types: an integer 1 asked for
 * with AsFloat gives 0, not 1. ToText is the one method that turns any held type into text.
 */
#include "game/Template/Scriptable/PrefValue.h"

#include <fmt/format.h>

namespace Template::Scriptable {

const std::string& PrefValue::AsString() const {
    // Static, so the returned reference stays valid when no text is held.
    static const std::string empty;
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : empty;
}

std::int32_t PrefValue::AsInt() const {
    const std::int32_t* number = std::get_if<std::int32_t>(&value);
    return number ? *number : 0;
}

float PrefValue::AsFloat() const {
    const float* number = std::get_if<float>(&value);
    return number ? *number : 0.0f;
}

bool PrefValue::AsBool() const {
    const bool* flag = std::get_if<bool>(&value);
    return flag ? *flag : false;
}

std::string PrefValue::ToText() const {
    if (IsString()) return AsString();
    if (IsInt()) return std::to_string(AsInt());
    if (IsFloat()) return fmt::format("{}", AsFloat());
    if (IsBool()) return AsBool() ? "True" : "False";
    return {};
}

}  // namespace Template::Scriptable
