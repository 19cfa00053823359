#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/RenderState.h"
#include "engine/render/RenderStats.h"
#include "engine/render/detail/CameraPass.h"
#include "engine/render/detail/RenderWorld.h"

namespace engine::detail {

/// Where frames go: the GL back end draws them, the null back end drops them.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// True when frames are really drawn.
    virtual bool Draws() const = 0;
    /// Draws one camera's pass, then the world's effects (particles, trails, lines) it sees.
    virtual void DrawCamera(const CameraPass& pass, const RenderWorld& world, const RenderState& state,
                            RenderStats& stats) = 0;
    /// Clears the screen to `color` (a frame in which no camera draws to it).
    virtual void ClearScreen(const Color& color) = 0;
    /// Reads the frame drawn last as RGBA rows, bottom row first; false when there is none.
    virtual bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

}  // namespace engine::detail
