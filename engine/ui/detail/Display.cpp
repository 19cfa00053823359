/*
 * Answers the UI's questions about window size, cameras and renderer order.
 */
#include "engine/ui/detail/Display.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine::detail {

Vector2 ScreenPixels() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// An empty handle falls back to the main camera. On false both outputs keep their old values, so
// check the result first.
bool CameraView(const Handle<Camera>& camera, Matrix4& viewProjection, Vector2& viewport) {
    const Camera* seen = camera ? camera.Get() : Camera::Main();
    if (!seen) return false;
    viewProjection = seen->ViewProjectionMatrix();
    viewport = {static_cast<float>(seen->PixelWidth()), static_cast<float>(seen->PixelHeight())};
    return true;
}

void EnsureRendererFirst(Engine& engine) {
    // Called for its side effect; the returned system is not needed.
    engine.System<Renderer>();
}

}  // namespace engine::detail
