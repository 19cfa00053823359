#include "engine/render/Texture2D.h"

#include <spdlog/spdlog.h>
#include <stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Misuse.h"

namespace engine {

namespace {
std::uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1.0 gives 255.5, cut to 255.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture2D::Texture2D(int width, int height, const Color& fill) : Texture(width, height) {
    // Uses the base class's size, not the parameters, because the base raises sides below 1.
    pixels.resize(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4);
    Fill(fill);
}

void Texture2D::Fill(const Color& color) {
    const std::uint8_t rgba[4] = {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], rgba, 4);
    Touch();
}

void Texture2D::SetPixelData(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != pixels.size()) {
        ReportMisuse({"Texture2D"}, "pass four bytes per pixel",
                     "SetPixelData got {} bytes for {} x {}, needs {}", rgba.size(), Width(), Height(),
                     pixels.size());
        return;
    }
    std::copy(rgba.begin(), rgba.end(), pixels.begin());
    Touch();
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        spdlog::error("Texture2D: cannot read '{}': {}", path, stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    std::memcpy(texture->pixels.data(), data, texture->pixels.size());
    stbi_image_free(data);
    return texture;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color(0.0f);
    // Rows follow one another: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
    // 36.
    const std::uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    std::uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.x);
    p[1] = ToByte(color.y);
    p[2] = ToByte(color.z);
    p[3] = ToByte(color.w);
    // Raises the version for each pixel set; SetPixelData replaces the whole picture with a single
    // raise.
    Touch();
}

}  // namespace engine
