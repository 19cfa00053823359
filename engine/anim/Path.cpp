/*
 * Measures a curve or polyline once, then answers queries by distance along it. SetPoints fills a
 * table pairing travelled distance with curve parameter; ParameterAt searches that table, and
 * Evaluate turns the parameter into a point. Equal distances therefore give nearly equal steps in
 * space, however unevenly the points are spread.
 */
#include "engine/anim/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int SamplesPerSegment = 24;

// Yields p1 at t = 0 and p2 at t = 1, with p0 and p3 shaping only the tangents, which is why the
// curve passes through its points.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
}  // namespace

Path::Path(std::vector<Vector3> points, Kind kind, bool closed) {
    SetPoints(std::move(points), kind, closed);
}

void Path::SetPoints(std::vector<Vector3> newPoints, Kind newKind, bool newClosed) {
    // Points, kind and closed must all be set before measuring, because SegmentCount and Evaluate
    // read them.
    points = std::move(newPoints);
    kind = newKind;
    closed = newClosed && points.size() > 2;
    table.clear();
    const int segments = SegmentCount();
    if (segments <= 0) return;
    // A straight segment is measured exactly by one chord; a curve needs many short ones.
    const int steps = kind == Kind::Linear ? 1 : SamplesPerSegment;
    table.reserve(static_cast<size_t>(segments * steps + 1));
    Vector3 last = Evaluate(0.0f);
    float distance = 0.0f;
    table.push_back({0.0f, 0.0f});
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= steps; ++k) {
            const float parameter = static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(steps);
            const Vector3 at = Evaluate(parameter);
            distance += glm::length(at - last);
            last = at;
            table.push_back({distance, parameter});
        }
    }
}

int Path::SegmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

const Vector3& Path::PointAt(int index) const {
    const int n = static_cast<int>(points.size());
    // The second modulus handles negative indices: with 4 points, -1 becomes (-1 + 4) % 4 = 3, the
    // last point.
    if (closed) return points[static_cast<size_t>(((index % n) + n) % n)];
    return points[static_cast<size_t>(std::clamp(index, 0, n - 1))];
}

Vector3 Path::Evaluate(float parameter) const {
    const int segments = SegmentCount();
    if (segments <= 0) return points.empty() ? Vector3(0.0f) : points.front();
    parameter = std::clamp(parameter, 0.0f, static_cast<float>(segments));
    // The very end belongs to the last segment: with 3 segments, parameter 3 gives s = 2 and t =
    // 1.
    const int s = std::min(static_cast<int>(parameter), segments - 1);
    const float t = parameter - static_cast<float>(s);
    if (kind == Kind::Linear) return glm::mix(PointAt(s), PointAt(s + 1), t);
    // Open ends are extended by mirroring, so the curve leaves the first point towards the second.
    const Vector3 p1 = PointAt(s);
    const Vector3 p2 = PointAt(s + 1);
    const Vector3 p0 = closed || s > 0 ? PointAt(s - 1) : 2.0f * p1 - p2;
    const Vector3 p3 = closed || s + 2 < static_cast<int>(points.size()) ? PointAt(s + 2) : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

float Path::ParameterAt(float distance) const {
    if (table.empty()) return 0.0f;
    const float length = Length();
    if (closed && length > 0.0f) {
        distance = std::fmod(distance, length);
        if (distance < 0.0f) distance += length;
    }
    distance = std::clamp(distance, 0.0f, length);
    // Finds the first sample at or beyond the distance and interpolates from the one before. With
    // samples (2, 1) and (6, 2) as distance and parameter, distance 3 gives t = 0.25 and parameter
    // 1.25.
    const auto after = std::lower_bound(table.begin(), table.end(), distance,
                                        [](const Sample& s, float d) { return s.distance < d; });
    if (after == table.begin()) return 0.0f;
    if (after == table.end()) return table.back().parameter;
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    const float span = b.distance - a.distance;
    const float t = span > 0.0f ? (distance - a.distance) / span : 0.0f;
    return a.parameter + (b.parameter - a.parameter) * t;
}

Vector3 Path::PointAtDistance(float distance) const {
    if (points.empty()) return Vector3(0.0f);
    return Evaluate(ParameterAt(distance));
}

Vector3 Path::DirectionAtDistance(float distance) const {
    const float length = Length();
    if (length <= 0.0f) return math::Forward;
    // A short chord around the point, kept inside an open path.
    const float h = std::min(0.01f, length * 0.5f);
    float a = distance - h;
    float b = distance + h;
    if (!closed) {
        // Slides the whole chord inward instead of shortening it, so the ends still get a
        // direction. On a path of length 10, distance 10 uses the chord from 9.98 to 10.
        a = std::clamp(a, 0.0f, length - 2.0f * h);
        b = a + 2.0f * h;
    }
    const Vector3 chord = PointAtDistance(b) - PointAtDistance(a);
    const float chordLength = glm::length(chord);
    return chordLength > 1e-7f ? chord / chordLength : math::Forward;
}

Quaternion Path::RotationAtDistance(float distance, const Vector3& up) const {
    return math::LookRotation(DirectionAtDistance(distance), up);
}

}  // namespace engine
