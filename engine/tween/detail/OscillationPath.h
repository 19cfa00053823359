#pragma once
#include "engine/core/Math.h"
#include "engine/tween/detail/TweenExtras.h"
#include "engine/tween/detail/ValueKind.h"

namespace engine::detail {

/// The points punches and shakes pass through, and the offset between them at any moment.
/// Every point lies within the strength on each axis, the first and last are zero, so the
/// motion stays bounded and ends where it began.
namespace OscillationPath {

/// Segments for a motion of `duration` seconds with `vibrato` swings a second.
int Segments(float duration, int vibrato);
/// A shake's main axis, drawn from the game's random source and kept to the axes with strength.
Vector3 ShakeAxis(const Vector3& strength);
/// Offset at eased progress `t` (0..1) of a punch or shake.
Vector3 Offset(ValueKind kind, const Oscillation& shape, const Vector3& strength, float t);

}  // namespace OscillationPath

}  // namespace engine::detail
