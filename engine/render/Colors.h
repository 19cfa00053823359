#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Named colours and colour arithmetic for game code and UI.
class Colors {
public:
    static constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
    /// Fully transparent black.
    static constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Color Gray{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};

    /// A colour from 0..255 channels.
    static Color FromBytes(int r, int g, int b, int a = 255);
    /// A colour from "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); white, with a
    /// logged message, for anything else.
    static Color FromHex(std::string_view hex);
    /// "#RRGGBBAA" of a colour, channels clamped to 0..1.
    static std::string ToHex(const Color& color);
    /// The same colour with another alpha.
    static Color WithAlpha(const Color& color, float alpha);
    /// Blend from a to b, t clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);
    /// A colour from hue, saturation and value, each 0..1 (hue wraps around).
    static Color FromHsv(float hue, float saturation, float value, float alpha = 1.0f);
    /// Hue, saturation and value (each 0..1) of a colour.
    static Vector3 ToHsv(const Color& color);
    /// The largest of red, green and blue.
    static float MaxChannel(const Color& color);
};

}  // namespace engine
