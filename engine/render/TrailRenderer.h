#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

/// A ribbon left behind a moving object (an arrow's streak). Points are laid down
/// after LateUpdate each frame the object has moved far enough, and fade out after
/// `time` seconds of scaled time. The ribbon faces the camera.
class TrailRenderer : public Behaviour {
public:
    /// Seconds a point lives.
    float time = 0.5f;
    /// Width at the object and at the far end.
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    /// Colour at the object and at the far end, blended by each point's age.
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// The object must move this far before a new point is laid down.
    float minVertexDistance = 0.1f;
    /// Lays down new points; when off, the trail only fades.
    bool emitting = true;
    /// Colour and texture (drawn unlit and blended); nullptr for plain white.
    std::shared_ptr<Material> material;

    /// Removes every point.
    void Clear() { points.clear(); }
    /// Points laid down and still alive, oldest first.
    int PositionCount() const { return static_cast<int>(points.size()); }
    /// Where point `index` was laid down (0 is the oldest).
    Vector3 GetPosition(int index) const { return points.at(static_cast<size_t>(index)).position; }
    /// Seconds since point `index` was laid down.
    float Age(int index) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> points;
};

}  // namespace engine
