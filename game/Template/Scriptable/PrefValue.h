#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace Template::Scriptable {

/// A boxed preference value: nothing, a text, a 32-bit integer, a 32-bit float or a bool.
/// Callers know the type of the key they use.
class PrefValue {
public:
    PrefValue() = default;
    PrefValue(std::string text) : value(std::move(text)) {}
    PrefValue(const char* text) : value(std::string(text)) {}
    PrefValue(std::int32_t number) : value(number) {}
    PrefValue(float number) : value(number) {}
    PrefValue(bool flag) : value(flag) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsInt() const { return std::holds_alternative<std::int32_t>(value); }
    bool IsFloat() const { return std::holds_alternative<float>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }

    /// The value of that type, or the type's zero value when it holds another.
    const std::string& AsString() const;
    std::int32_t AsInt() const;
    float AsFloat() const;
    bool AsBool() const;

    /// The text form used when a value is appended to or removed from a text:
    /// "12", "2.5", "True", "False", or the text itself; empty for nothing.
    std::string ToText() const;

    friend bool operator==(const PrefValue&, const PrefValue&) = default;

private:
    std::variant<std::monostate, std::string, std::int32_t, float, bool> value;
};

}  // namespace Template::Scriptable
