#include "engine/render/Screenshot.h"

#include <spdlog/spdlog.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

bool Screenshot::Write(const std::string& path) {
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    if (!Renderer::Get().ReadFrame(pixels, width, height)) return false;
    // GL rows run bottom-up, PNG rows top-down.
    stbi_flip_vertically_on_write(1);
    const int written = stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
    stbi_flip_vertically_on_write(0);
    if (!written) {
        spdlog::error("Screenshot: cannot write '{}'; check that its folder exists and is writable", path);
        return false;
    }
    spdlog::info("Screenshot: wrote {} ({} x {})", path, width, height);
    return true;
}

}  // namespace engine
