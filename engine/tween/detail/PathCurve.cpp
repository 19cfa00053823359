/*
 * Finds the position on a path by choosing the segment that the progress falls in, then
 * interpolating straight or along a Catmull-Rom cubic.
 */
#include "engine/tween/detail/PathCurve.h"

#include <algorithm>

namespace engine::detail {

Vector3 PathCurve::Evaluate(const std::vector<Vector3>& points, PathType type, float t) {
    if (points.empty()) return Vector3(0.0f);
    const int segments = static_cast<int>(points.size()) - 1;
    if (segments == 0) return points.front();
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // Four points at t = 0.5 give x = 1.5, so segment 1 at f = 0.5; the limit keeps t = 1 inside
    // the last segment.
    const int i = std::min(static_cast<int>(x), segments - 1);
    const float f = x - static_cast<float>(i);
    const auto at = [&points, segments](int k) {
        return points[static_cast<size_t>(std::clamp(k, 0, segments))];
    };
    const Vector3 p1 = at(i);
    const Vector3 p2 = at(i + 1);
    if (type == PathType::Linear) return p1 + (p2 - p1) * f;
    // The ends repeat their point, so the curve starts and stops exactly on them.
    const Vector3 p0 = at(i - 1);
    const Vector3 p3 = at(i + 2);
    const float f2 = f * f;
    const float f3 = f2 * f;
    // At f = 0 this reduces to p1 and at f = 1 to p2, so neighbouring segments meet.
    return 0.5f * (2.0f * p1 + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * f3);
}

}  // namespace engine::detail
