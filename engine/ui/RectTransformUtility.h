#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

/// Conversions between screen pixels, the space of a UI element and the 3D world, for
/// things that fly between them (a key from the field to its slot, coins between
/// counters). Elements are seen through their canvas: screen canvases directly, world
/// canvases through their camera.
class RectTransformUtility {
public:
    /// Where screen pixel `screen` falls in `rect`'s own space; false when the ray misses its plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    /// Where screen pixel `screen` meets `rect`'s plane, in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, Vector3& world);
    /// True when screen pixel `screen` lies inside `rect`.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
    /// The screen pixel of a point given in `rect`'s own space (its centre by default).
    static Vector2 ElementToScreenPoint(const RectTransform& rect, Vector2 local);
    static Vector2 ElementToScreenPoint(const RectTransform& rect);
    /// The screen pixel of a 3D point seen by `camera` (the main camera when null).
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
};

}  // namespace engine
