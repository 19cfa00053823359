#pragma once
#include "engine/render/detail/RenderBackend.h"

namespace engine::detail {

/// The back end for headless runs: components keep working, nothing is drawn.
class NullBackend final : public RenderBackend {
public:
    bool Draws() const override { return false; }
    void DrawCamera(const CameraPass& /*pass*/, const RenderWorld& /*world*/, const RenderState& /*state*/,
                    RenderStats& /*stats*/) override {}
    void ClearScreen(const Color& /*color*/) override {}
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
};

}  // namespace engine::detail
