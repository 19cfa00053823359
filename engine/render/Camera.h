#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ray.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// A perspective view from its object's transform, looking along +Z. Enabled cameras
/// draw every frame in order of depth (cameras with a target texture first); a
/// disabled camera draws once when Render() is called. Screen points are pixels from
/// the bottom-left corner of the camera's target.
class Camera : public Behaviour {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// Distances from the camera to its nearest and farthest visible points.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// What is cleared before drawing, and the colour the background is cleared to.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.53f, 0.74f, 0.92f, 1.0f};
    /// Drawing order: lower depth draws first.
    float depth = 0.0f;
    /// Layers (bit per GameObject layer) this camera draws.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The enabled camera tagged "MainCamera", or nullptr.
    static Camera* Main();
    /// Draws this camera once in the next frame (for a disabled camera with a target texture).
    void Render();

    /// Size of the target in pixels (the texture, else the screen).
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    /// From world to camera space (+Z forward): the view matrix.
    Matrix4 WorldToCameraMatrix() const;
    /// From camera space to the world (the camera's position and rotation, never its scale).
    Matrix4 CameraToWorldMatrix() const;
    /// From camera space to clip space: the projection matrix (GL clip space, -1..1 depth).
    Matrix4 ProjectionMatrix() const;
    /// From world to clip space.
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }
    /// What this camera sees, for culling.
    Frustum GetFrustum() const { return Frustum::FromMatrix(ViewProjectionMatrix()); }

    /// A world point as screen pixels; z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// A world point in 0..1 across the view; z is its distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The world point at screen pixel (x, y), z units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The ray from the near plane through screen pixel `screen`.
    Ray ScreenPointToRay(const Vector2& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The camera-space direction through viewport point (0..1, 0..1), with z = 1.
    Vector3 ViewDirection(const Vector2& viewport) const;
};

}  // namespace engine
