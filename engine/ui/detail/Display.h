#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::detail {

/// The window's drawable size in pixels.
Vector2 ScreenPixels();
/// The view-projection and pixel size of `camera`, or of the main camera when null;
/// false when there is no camera.
bool CameraView(const Handle<Camera>& camera, Matrix4& viewProjection, Vector2& viewport);

}  // namespace engine::detail

namespace engine {
class Engine;
}

namespace engine::detail {

/// Creates the 3D renderer before the UI joins the Draw phase, so the UI draws over it.
void EnsureRendererFirst(Engine& engine);

}  // namespace engine::detail
