#pragma once

namespace engine::bullet {

/// Longest ray or sweep handed to Bullet. Bullet interpolates hit points along the whole
/// segment in floats, so an "infinite" query is cut to a length that keeps them accurate
/// to a fraction of a millimetre per hundred units.
inline constexpr float MaxQueryDistance = 10000.0f;

/// Smallest extent a shape is built with; zero sizes would make degenerate Bullet shapes.
inline constexpr float MinShapeExtent = 0.001f;

}  // namespace engine::bullet
