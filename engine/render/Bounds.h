#pragma once
#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box: a centre and half sizes.
struct Bounds {
    /// The middle of the box and half its size along each axis.
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    /// The box from its lowest to its highest corner.
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);
    /// Lowest and highest corners, and the full size.
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    /// Grows the box so that it holds `point`.
    void Encapsulate(const Vector3& point);
    /// True when `point` is inside or on the box.
    bool Contains(const Vector3& point) const;
    /// The axis-aligned box around this box placed by `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
};

}  // namespace engine
