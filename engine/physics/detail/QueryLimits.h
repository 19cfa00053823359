#pragma once

namespace engine::detail {

/// Longest ray or sweep handed to Bullet, far beyond any level. Bullet finds hits as a
/// fraction of the whole segment in floats, so the error grows with the length: an
/// "infinite" query is cut to this to keep hits within about a millimetre.
inline constexpr float MaxQueryDistance = 1000.0f;

/// Smallest extent a shape is built with; zero sizes would make degenerate Bullet shapes.
inline constexpr float MinShapeExtent = 0.001f;

}  // namespace engine::detail
