#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// A named value of an animation controller that transitions test.
struct AnimatorParameter {
    enum class Type : std::uint8_t { Float, Int, Bool, Trigger };

    std::string name;
    int nameHash = 0;
    Type type = Type::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace engine
