#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// One test of a parameter that a transition needs to pass.
struct AnimatorCondition {
    enum class Mode : std::uint8_t {
        If,        // bool true, or trigger set (the trigger is used up when the transition fires)
        IfNot,     // bool false
        Greater,   // float or int above the threshold
        Less,      // float or int below the threshold
        Equals,    // int equal to the threshold
        NotEqual,  // int different from the threshold
    };

    int parameterHash = 0;
    Mode mode = Mode::If;
    float threshold = 0.0f;

    /// A bool that must be true or a trigger that must be set.
    static AnimatorCondition If(std::string_view parameter);
    /// A bool that must be false.
    static AnimatorCondition IfNot(std::string_view parameter);
    static AnimatorCondition Greater(std::string_view parameter, float threshold);
    static AnimatorCondition Less(std::string_view parameter, float threshold);
    static AnimatorCondition Equals(std::string_view parameter, int value);
    static AnimatorCondition NotEqual(std::string_view parameter, int value);
};

}  // namespace engine
