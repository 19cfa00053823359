#include "engine/tween/Easing.h"

#include <spdlog/spdlog.h>

#include <array>

#include "engine/tween/detail/EaseFormulas.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Ease::Curve) + 1> Names{
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce", "Curve"};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    return detail::EaseValue(ease, t);
}

Ease Easing::FromName(std::string_view name, Ease fallback) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<Ease>(i);
    }
    spdlog::warn(
        "tween: unknown ease '{}'; use a name such as 'Linear', 'OutQuad' or 'InOutBack' (using '{}')", name,
        Name(fallback));
    return fallback;
}

std::string_view Easing::Name(Ease ease) {
    return Names[static_cast<size_t>(ease)];
}

}  // namespace engine
