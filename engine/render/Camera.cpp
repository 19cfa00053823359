/*
 * Converts points between world, viewport and screen space for a perspective camera, and tells the
 * renderer when the camera is enabled, disabled or wants a single draw. Matrices are rebuilt from
 * the current transform and fields on each call, so there is no cached state to refresh.
 * World-to-screen goes through the projection matrix, while the way back builds a view direction
 * from the field of view; the two must agree on aspect and angle.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Renderer::Get().World().cameras) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::Render() {
    Renderer::Get().RequestRender(*this);
}

void Camera::OnEnable() {
    Renderer::Get().Register(*this);
}

void Camera::OnDisable() {
    Renderer::Get().Unregister(*this);
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Screen::Height();
}

float Camera::Aspect() const {
    // Cast before dividing: 1920 by 1080 gives about 1.78, where integer division would give 1.
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Matrix4 Camera::CameraToWorldMatrix() const {
    // Scale on a camera's object never stretches the view.
    const Transform& transform = GetTransform();
    return glm::translate(Matrix4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
}

Matrix4 Camera::WorldToCameraMatrix() const {
    return glm::inverse(CameraToWorldMatrix());
}

Matrix4 Camera::ProjectionMatrix() const {
    // The left-handed form matches the camera looking along +Z, and NO selects depth from -1 to 1.
    return glm::perspectiveLH_NO(fieldOfView * math::Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 clip = ViewProjectionMatrix() * Vector4(world, 1.0f);
    // With this projection clip.w is the depth in front of the camera. Zero is replaced to avoid
    // dividing by it. Behind the camera w is negative and x and y come out mirrored, so callers
    // should check the sign of z first.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, clip.w};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

// Maps 0..1 to -1..1 and scales by the half-angle tangent. At 60 degrees and a 16:9 aspect,
// viewport (1, 0.5) gives about (1.03, 0, 1).
Vector3 Camera::ViewDirection(const Vector2& viewport) const {
    const float tanHalf = std::tan(fieldOfView * math::Deg2Rad * 0.5f);
    const Vector2 ndc = viewport * 2.0f - 1.0f;
    return {ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1.0f};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector2 viewport(screen.x / static_cast<float>(PixelWidth()),
                           screen.y / static_cast<float>(PixelHeight()));
    // As the direction has z = 1, multiplying by screen.z sets the depth along the camera's
    // forward axis, not the length of the slanted line to the point.
    return Vector3(CameraToWorldMatrix() * Vector4(ViewDirection(viewport) * screen.z, 1.0f));
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector2 viewport(screen.x / static_cast<float>(PixelWidth()),
                           screen.y / static_cast<float>(PixelHeight()));
    const Vector3 direction = ViewDirection(viewport);
    const Matrix4 toWorld = CameraToWorldMatrix();
    // The origin needs w = 1 to pick up the camera's position; the direction uses only the 3x3
    // part, so it is rotated but not moved.
    return Ray(Vector3(toWorld * Vector4(direction * nearClipPlane, 1.0f)), glm::mat3(toWorld) * direction);
}

}  // namespace engine
