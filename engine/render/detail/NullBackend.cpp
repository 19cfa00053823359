#include "engine/render/detail/NullBackend.h"

#include <spdlog/spdlog.h>

namespace engine::detail {

bool NullBackend::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    spdlog::error("Screenshot: nothing is drawn without an OpenGL ES context; open an engine::Window first");
    rgba.clear();
    width = 0;
    height = 0;
    return false;
}

}  // namespace engine::detail
