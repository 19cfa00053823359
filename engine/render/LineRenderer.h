#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

/// A camera-facing band through a list of points (an aiming arc, a rope).
class LineRenderer : public Behaviour {
public:
    /// Width and colour at the first and the last point, blended along the line.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1.0f};
    Color endColor{1.0f};
    /// Points are world positions; otherwise they move with the object.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    /// Colour and texture (drawn unlit and blended); nullptr for plain white.
    std::shared_ptr<Material> material;

    /// Number of points.
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Changes the number of points; new ones start at the origin.
    void SetPositionCount(int count);
    /// Sets one point; out-of-range indices are refused with a logged message.
    void SetPosition(int index, const Vector3& position);
    /// One point; the origin for out-of-range indices.
    Vector3 GetPosition(int index) const;
    /// Replaces every point.
    void SetPositions(std::span<const Vector3> values);
    /// Every point.
    std::span<const Vector3> Positions() const { return positions; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> positions;
};

}  // namespace engine
