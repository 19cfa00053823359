/*
 * Fits a screen canvas to the window and converts between world space and screen pixels for both
 * kinds of canvas. ViewProjection supplies the matrix and viewport, from the window or from a
 * camera, and both WorldToScreenPoint and ScreenRay build on it. ScreenPointToWorld chains
 * ScreenRay with RayToPlane. A canvas is registered with the UiSystem only while enabled.
 */
#include "engine/ui/Canvas.h"

#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/Display.h"

namespace engine {

RectTransform& Canvas::GetRectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    assert(rect &&
           "create a canvas's object with GameObject::CreateWith<RectTransform> or RectTransform::Create");
    return *rect;
}

float Canvas::PixelsPerUnit() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ? scaleFactor : worldPixelsPerUnit;
}

Canvas* Canvas::Of(const Transform& element) {
    return element.GetGameObject().GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen(Vector2 screen) {
    if (renderMode != RenderMode::ScreenSpaceOverlay) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor = scaler ? scaler->ScaleFor(screen) : 1.0f;
    RectTransform& rect = GetRectTransform();
    // Written only when they change, so a still canvas keeps its cached matrices.
    const Vector3 scale(scaleFactor, scaleFactor, 1.0f);
    const Vector3 centre(screen * 0.5f, 0.0f);
    if (rect.LocalRotation() != math::Identity()) rect.SetLocalRotation(math::Identity());
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
    if (rect.LocalPosition() != centre) rect.SetLocalPosition(centre);
    if (rect.Pivot() != Vector2(0.5f)) rect.SetPivot(Vector2(0.5f));
    // The size is divided by the scale that is applied again above: a 621 x 1104 window at scale
    // 0.5 gives 1242 x 2208 units, which cover the window exactly.
    if (rect.SizeDelta() != screen / scaleFactor) rect.SetSizeDelta(screen / scaleFactor);
}

bool Canvas::ViewProjection(Matrix4& viewProjection, Vector2& viewport) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        viewport = detail::ScreenPixels();
        // One world unit is one pixel with the origin at the bottom left, matching the scale and
        // centre set by FitToScreen.
        viewProjection = glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -1000.0f, 1000.0f);
        return true;
    }
    return detail::CameraView(worldCamera, viewProjection, viewport);
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
    Matrix4 viewProjection;
    Vector2 viewport;
    if (!ViewProjection(viewProjection, viewport)) return Vector2(0.0f);
    const Vector4 clip = viewProjection * Vector4(world, 1.0f);
    // A point behind the camera would come out mirrored after the divide by w, so it is sent far
    // off screen instead.
    if (clip.w <= 0.0f) return Vector2(-1e6f);
    return (Vector2(clip) / clip.w * 0.5f + 0.5f) * viewport;
}

bool Canvas::ScreenRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    Matrix4 viewProjection;
    Vector2 viewport;
    if (!ViewProjection(viewProjection, viewport)) return false;
    const Matrix4 inverse = glm::inverse(viewProjection);
    const Vector2 ndc = screen / viewport * 2.0f - 1.0f;
    // The pixel is unprojected at two clip depths, and dividing by w undoes the perspective. The
    // direction is left unnormalised, so t = 1 in RayToPlane is the far point.
    const Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    const Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    origin = Vector3(nearPoint) / nearPoint.w;
    direction = Vector3(farPoint) / farPoint.w - origin;
    return true;
}

bool Canvas::RayToPlane(const Vector3& origin, const Vector3& direction, const RectTransform& plane,
                        Vector3& world) {
    const Vector3 normal = plane.TransformDirection(math::Forward);
    const float facing = glm::dot(normal, direction);
    // A ray nearly parallel to the plane would make the division below blow up. Either sign of
    // facing is accepted, so the plane can be hit from both sides.
    if (std::abs(facing) < 1e-8f) return false;
    // From z = 10 along (0, 0, -20) to a plane at z = 0 facing along z, t is 0.5.
    const float t = glm::dot(plane.Position() - origin, normal) / facing;
    if (t < 0.0f) return false;
    world = origin + direction * t;
    return true;
}

bool Canvas::ScreenPointToWorld(Vector2 screen, const RectTransform& plane, Vector3& world) const {
    Vector3 origin, direction;
    return ScreenRay(screen, origin, direction) && RayToPlane(origin, direction, plane, world);
}

void Canvas::OnEnable() {
    UiSystem::Get().Add(*this);
}

void Canvas::OnDisable() {
    // Looked up rather than fetched with Get, since the system may already be gone, leaving
    // nothing to remove from.
    if (UiSystem* system = Engine::Current().FindSystem<UiSystem>()) system->Remove(*this);
}

}  // namespace engine
