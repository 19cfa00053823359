#pragma once

namespace engine {

/// Where a canvas draws.
enum class RenderMode {
    /// Over the whole window, after the 3D scene; canvas units scale to pixels.
    ScreenSpaceOverlay,
    /// As a flat object in the 3D scene, seen through a camera.
    WorldSpace,
};

}  // namespace engine
