#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

/// Points along a path tween: each segment between two points takes an equal share of the time.
namespace PathCurve {

/// The point at progress `t` (0..1, Back and Elastic eases may leave it) of a path through `points`.
Vector3 Evaluate(const std::vector<Vector3>& points, PathType type, float t);

}  // namespace PathCurve

}  // namespace engine::detail
