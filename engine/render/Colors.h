#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Named colours and colour arithmetic for game code and UI.
namespace Colors {

inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
/// Fully transparent black.
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};

/// A colour from 0..255 channels.
Color FromBytes(int r, int g, int b, int a = 255);
/// A colour from "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); white, with a
/// logged message, for anything else.
Color FromHex(std::string_view hex);
/// "#RRGGBBAA" of a colour, channels clamped to 0..1.
std::string ToHex(const Color& color);
/// The same colour with another alpha.
Color WithAlpha(const Color& color, float alpha);
/// Blend from a to b, t clamped to 0..1.
Color Lerp(const Color& a, const Color& b, float t);
/// A colour from hue, saturation and value, each 0..1 (hue wraps around).
Color FromHsv(float hue, float saturation, float value, float alpha = 1.0f);
/// Hue, saturation and value (each 0..1) of a colour.
Vector3 ToHsv(const Color& color);
/// The largest of red, green and blue.
float MaxChannel(const Color& color);

}  // namespace Colors

}  // namespace engine
