#include "game/Tools/RaycastBoxGizmos.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace RaycastBoxGizmos {

namespace {

engine::Vector3 Along(engine::Vector3 direction, float distance) {
    const float length = glm::length(direction);
    return length > 0.0f ? direction * (distance / length) : engine::Vector3(0.0f);
}

}  // namespace

Box::Box(engine::Vector3 at, engine::Vector3 halfExtents, engine::Quaternion orientation)
    : origin(at),
      localFrontTopLeft(orientation * engine::Vector3(-halfExtents.x, halfExtents.y, -halfExtents.z)),
      localFrontTopRight(orientation * engine::Vector3(halfExtents.x, halfExtents.y, -halfExtents.z)),
      localFrontBottomLeft(orientation * engine::Vector3(-halfExtents.x, -halfExtents.y, -halfExtents.z)),
      localFrontBottomRight(orientation * engine::Vector3(halfExtents.x, -halfExtents.y, -halfExtents.z)) {}

std::array<engine::Vector3, 8> Box::Corners() const {
    // The back face mirrors the front through the origin: its top left is the front's bottom right.
    return {origin + localFrontTopLeft,     origin + localFrontTopRight,   origin + localFrontBottomLeft,
            origin + localFrontBottomRight, origin - localFrontBottomRight, origin - localFrontBottomLeft,
            origin - localFrontTopRight,    origin - localFrontTopLeft};
}

void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration) {
    engine::GameObject& object = engine::GameObject::Create("Gizmo Line");
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = LineWidth;
    line.startColor = line.endColor = color;
    const engine::Vector3 points[] = {start, end};
    line.SetPositions(points);
    if (duration > 0.0f) engine::Destroy(object, duration);
}

void DrawBox(const Box& box, engine::Color color, float duration) {
    const std::array<engine::Vector3, 8> c = box.Corners();
    // Each face in the order top left, top right, bottom right, bottom left, then the sides.
    const int edges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                              {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& edge : edges) DrawLine(c[edge[0]], c[edge[1]], color, duration);
}

void DrawBoxCastBox(engine::Vector3 origin, engine::Vector3 halfExtents, engine::Quaternion orientation,
                    engine::Vector3 direction, float distance, engine::Color color, float duration) {
    const Box start(origin, halfExtents, orientation);
    const Box end(origin + Along(direction, distance), halfExtents, orientation);
    DrawBox(start, color, duration);
    DrawBox(end, color, duration);
    const std::array<engine::Vector3, 8> from = start.Corners();
    const std::array<engine::Vector3, 8> to = end.Corners();
    for (size_t i = 0; i < from.size(); ++i) DrawLine(from[i], to[i], color, duration);
}

void DrawBoxCastOnHit(engine::Vector3 origin, engine::Vector3 halfExtents, engine::Quaternion orientation,
                      engine::Vector3 direction, float hitDistance, engine::Color color, float duration) {
    DrawBox(Box(origin + Along(direction, hitDistance), halfExtents, orientation), color, duration);
}

engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Quaternion rotation) {
    return pivot + rotation * (point - pivot);
}

}  // namespace RaycastBoxGizmos
