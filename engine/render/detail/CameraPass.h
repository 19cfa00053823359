#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/detail/DrawItem.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace engine::detail {

/// What one camera draws this frame, culled and sorted. Reused from frame to frame
/// so that its lists keep their storage.
struct CameraPass {
    const Camera* camera = nullptr;
    RenderTexture* target = nullptr;
    int width = 1;
    int height = 1;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;

    /// Shadows this pass: the light's view-projection and what falls into it.
    bool shadows = false;
    Matrix4 lightViewProjection{1.0f};
    std::vector<DrawItem> casters;

    void Clear() {
        opaque.clear();
        transparent.clear();
        casters.clear();
        shadows = false;
    }
};

}  // namespace engine::detail
