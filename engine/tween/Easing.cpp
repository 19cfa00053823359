#include "engine/tween/Easing.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/tween/detail/EaseFormulas.h"

namespace engine {

namespace {

// Entries must stand in the order of the Ease enumerators, because the position is the enum value.
// The size comes from Ease::Curve, so that has to remain the last enumerator.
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
    // Level data is typed by hand: "outQuad" and "OUTQUAD" read as OutQuad.
    const auto same = [name](std::string_view known) {
        return known.size() == name.size() &&
               std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (size_t i = 0; i < Names.size(); ++i) {
        if (same(Names[i])) return static_cast<Ease>(i);
    }
    spdlog::warn(
        "Easing: unknown ease '{}'; use a name such as 'Linear', 'OutQuad' or 'InOutBack' (using '{}')", name,
        Name(fallback));
    return fallback;
}

// The value indexes the table unchecked, so it must be a declared enumerator.
std::string_view Easing::Name(Ease ease) {
    return Names[static_cast<size_t>(ease)];
}

}  // namespace engine
