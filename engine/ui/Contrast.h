#pragma once
// How well text stands out from what is behind it, as the web's accessibility guidelines
// measure it: the ratio of relative luminances, from 1 (none) to 21 (black on white).
#include "engine/core/Math.h"

namespace engine::Contrast {

/// Body text needs at least this ratio against its background.
inline constexpr float BodyText = 4.5f;
/// Large text (titles, captions of at least about 24 points) needs at least this.
inline constexpr float LargeText = 3.0f;

/// The relative luminance of an sRGB colour (its alpha is ignored), 0 for black to 1 for white.
float Luminance(const Color& color);
/// The contrast ratio of two colours, the same either way round.
float Ratio(const Color& a, const Color& b);
/// `top` blended by its alpha over the opaque `bottom`.
Color Over(const Color& top, const Color& bottom);

}  // namespace engine::Contrast
