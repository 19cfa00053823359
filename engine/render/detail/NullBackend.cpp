#include "engine/render/detail/NullBackend.h"

#include <spdlog/spdlog.h>

namespace engine::detail {

void NullBackend::DrawFrame(RenderWorld& /*world*/, const RenderState& /*state*/, RenderStats& stats) {
    stats = {};
}

bool NullBackend::ReadFrame(std::vector<std::uint8_t>& /*rgba*/, int& width, int& height) {
    spdlog::error("screenshot: nothing is drawn without an OpenGL ES context; open an engine::Window first");
    width = 0;
    height = 0;
    return false;
}

}  // namespace engine::detail
