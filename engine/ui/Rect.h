#pragma once
#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// The point at (0..1, 0..1) across the rectangle.
    Vector2 PointAt(Vector2 normalized) const { return Min() + normalized * Size(); }
    /// True when `point` lies inside or on the edge.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
};

}  // namespace engine
