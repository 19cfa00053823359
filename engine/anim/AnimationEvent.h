#pragma once
#include <string>

namespace engine {

/// A named moment in a clip, delivered to the behaviours on the animated object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

}  // namespace engine
