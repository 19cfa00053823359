#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Camera;
class RectTransform;

/// The root of a UI tree: the graphics under it draw together, after the 3D scene.
/// A screen canvas covers the window and is scaled by a CanvasScaler on the same
/// object; its world space is screen pixels from the bottom-left corner. A world
/// canvas is a flat object in the scene seen through `worldCamera`; it draws over the
/// 3D picture (no depth test), so labels and health bars are never hidden by walls.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Canvases draw in increasing order (screen canvases always over world ones).
    int sortingOrder = 0;
    /// The camera that sees a world canvas; the main camera when empty.
    Handle<Camera> worldCamera;
    /// Pixels one unit of a world canvas covers on screen, so its text is rasterised sharply.
    float worldPixelsPerUnit = 1.0f;

    /// The canvas's rect transform (its object must be created with one).
    RectTransform& GetRectTransform() const;
    /// Screen pixels per canvas unit (from the scaler on screen canvases).
    float ScaleFactor() const { return scaleFactor; }
    /// How many screen pixels one unit of this canvas's elements covers.
    float PixelsPerUnit() const;

    /// World to clip space for drawing this canvas; false when it has no camera to be seen by.
    bool ViewProjection(Matrix4& viewProjection, Vector2& viewport) const;
    /// A world point as screen pixels (for a world canvas, through its camera).
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    /// Where the ray through screen pixel `screen` meets the plane of `plane`, in world
    /// space; false when it misses (the plane is edge-on or behind the camera).
    bool ScreenPointToWorld(Vector2 screen, const RectTransform& plane, Vector3& world) const;
    /// The ray from the eye through screen pixel `screen` in world space (its direction
    /// spans the view's depth); false when the canvas has no camera.
    bool ScreenRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
    /// Where a ray meets the plane of `plane`, in front of its origin; false when it misses.
    static bool RayToPlane(const Vector3& origin, const Vector3& direction, const RectTransform& plane,
                           Vector3& world);

    /// The canvas an element belongs to: the nearest Canvas on it or a parent, or nullptr.
    static Canvas* Of(const Transform& element);

    /// Sizes and scales a screen canvas to a window of `screen` pixels (the UI system
    /// does this every frame).
    void FitToScreen(Vector2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor = 1.0f;
};

}  // namespace engine
