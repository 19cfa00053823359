#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A path through points in the world: a Catmull-Rom curve that passes through every
/// point, or straight segments. Distances are measured along the path.
class Path {
public:
    enum class Kind { CatmullRom, Linear };

    Path() = default;
    explicit Path(std::vector<Vector3> points, Kind kind = Kind::CatmullRom, bool closed = false);

    /// Replaces the points and measures the path again.
    void SetPoints(std::vector<Vector3> points, Kind kind = Kind::CatmullRom, bool closed = false);
    const std::vector<Vector3>& Points() const { return points; }
    Kind GetKind() const { return kind; }
    bool Closed() const { return closed; }

    /// Length along the path.
    float Length() const { return table.empty() ? 0.0f : table.back().distance; }
    /// The point at `distance` from the start (held at the ends; wrapped on a closed path).
    Vector3 PointAtDistance(float distance) const;
    /// The unit direction of travel at `distance`.
    Vector3 DirectionAtDistance(float distance) const;
    /// A rotation facing the direction of travel at `distance`, up kept near `up`.
    Quaternion RotationAtDistance(float distance, const Vector3& up = math::Up) const;
    /// The point at a fraction 0..1 of the length.
    Vector3 PointAtFraction(float fraction) const { return PointAtDistance(fraction * Length()); }

private:
    struct Sample {
        float distance;
        float parameter;  // segment index plus the fraction along it
    };

    int SegmentCount() const;
    Vector3 Evaluate(float parameter) const;
    float ParameterAt(float distance) const;
    const Vector3& PointAt(int index) const;

    std::vector<Vector3> points;
    Kind kind = Kind::CatmullRom;
    bool closed = false;
    std::vector<Sample> table;
};

}  // namespace engine
