#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture kept in memory: RGBA, 8 bits per channel, bottom row first (so (0, 0)
/// is the bottom-left pixel, as texture coordinates count).
class Texture2D final : public Texture {
public:
    /// A texture of this size filled with `fill`.
    Texture2D(int width, int height, const Color& fill = Color(1.0f));
    /// Reads a PNG (or another format stb_image knows); nullptr with a logged reason on failure.
    static std::shared_ptr<Texture2D> Load(const std::string& path);

    /// One pixel; transparent black outside the texture.
    Color GetPixel(int x, int y) const;
    /// Sets one pixel; positions outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    /// Fills every pixel with one colour.
    void Fill(const Color& color);
    /// Replaces every pixel: Width() * Height() * 4 bytes, bottom row first; any other
    /// size is refused with a logged message.
    void SetPixelData(std::span<const std::uint8_t> rgba);
    /// The pixels, four bytes each, bottom row first. Uploaded to GL on first use and
    /// after each change.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
