#pragma once
#include <array>

#include "engine/core/Math.h"

/// Debug drawing of boxes and box sweeps for the level-design tools, as thin lines in the
/// scene (each line an object of its own, gone after its duration).
namespace RaycastBoxGizmos {

/// Width of a drawn line, in metres.
inline constexpr float LineWidth = 0.05f;

/// A box given by its origin and the four corners of its front face, relative to the
/// origin; the back face is the front mirrored through the origin.
struct Box {
    /// An axis-aligned box of these half sizes centred on `origin`, then turned by `orientation`.
    Box(engine::Vector3 origin, engine::Vector3 halfExtents, engine::Quaternion orientation);

    engine::Vector3 origin{0.0f};
    engine::Vector3 localFrontTopLeft{0.0f};
    engine::Vector3 localFrontTopRight{0.0f};
    engine::Vector3 localFrontBottomLeft{0.0f};
    engine::Vector3 localFrontBottomRight{0.0f};

    /// The eight corners in the world: the front face's four (top left, top right, bottom
    /// left, bottom right), then the back face's in the same order.
    std::array<engine::Vector3, 8> Corners() const;
};

/// One line from `start` to `end` for `duration` seconds (0 or less: until the scene ends).
void DrawLine(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration);
/// The twelve edges of `box`.
void DrawBox(const Box& box, engine::Color color, float duration);
/// A box swept `distance` along `direction`: the box where it starts, where it ends and the
/// eight lines joining their corners.
void DrawBoxCastBox(engine::Vector3 origin, engine::Vector3 halfExtents, engine::Quaternion orientation,
                    engine::Vector3 direction, float distance, engine::Color color, float duration);
/// The box where a sweep along `direction` hit, `hitDistance` from `origin`.
void DrawBoxCastOnHit(engine::Vector3 origin, engine::Vector3 halfExtents, engine::Quaternion orientation,
                      engine::Vector3 direction, float hitDistance, engine::Color color, float duration);
/// `point` turned by `rotation` about `pivot`.
engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Quaternion rotation);

}  // namespace RaycastBoxGizmos
