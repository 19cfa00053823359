#pragma once

namespace engine {

/// What the last frame cost to draw. The GL counts (calls, triangles, particles) are zero
/// with the null back end; the culling counts are kept by both when the frame is planned
/// (always with GL, with the null back end only under RenderState::planWithoutDrawing).
struct RenderStats {
    /// Draw commands sent, shadow pass included.
    int drawCalls = 0;
    /// Of those, the ones that filled the shadow map.
    int shadowDrawCalls = 0;
    /// Triangles drawn, shadow pass included.
    int triangles = 0;
    /// Mesh renderers drawn, counted once per camera that saw them.
    int meshesDrawn = 0;
    /// Mesh renderers a camera skipped because they were outside its view.
    int meshesCulled = 0;
    /// Mesh renderers drawn into the shadow map, once per camera.
    int shadowCasters = 0;
    /// Particles drawn.
    int particles = 0;
    /// Cameras that drew.
    int cameras = 0;
};

}  // namespace engine
