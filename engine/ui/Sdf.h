#pragma once
// Signed distances of flat shapes (negative inside), in the units of the point.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Math.h"

namespace engine::sdf {

inline float Circle(Vector2 p, Vector2 c, float r) {
    return glm::length(p - c) - r;
}

inline float Ellipse(Vector2 p, Vector2 c, Vector2 radii) {
    // Scaled circle: close enough to exact near the edge, where anti-aliasing looks.
    const float k = glm::length((p - c) / radii);
    return (k - 1.0f) * std::min(radii.x, radii.y);
}

inline float Box(Vector2 p, Vector2 c, Vector2 half, float radius = 0.0f) {
    const Vector2 q = glm::abs(p - c) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

inline float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    const Vector2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

inline float Ring(Vector2 p, Vector2 c, float r, float thickness) {
    return std::abs(glm::length(p - c) - r) - thickness * 0.5f;
}

/// A closed polygon of `n` points in either winding.
inline float Polygon(Vector2 p, const Vector2* v, int n) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (int i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

inline float Polygon(Vector2 p, std::initializer_list<Vector2> points) {
    return Polygon(p, points.begin(), static_cast<int>(points.size()));
}

/// A star of `points` tips between radii `inner` and `outer`, a tip pointing up.
inline float Star(Vector2 p, Vector2 c, float outer, float inner, int points) {
    Vector2 v[32];
    const int n = std::min(points * 2, 32);
    for (int i = 0; i < n; ++i) {
        const float angle = math::Pi * 0.5f + math::Pi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        v[i] = c + r * Vector2(std::cos(angle), std::sin(angle));
    }
    return Polygon(p, v, n);
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}

}  // namespace engine::sdf
