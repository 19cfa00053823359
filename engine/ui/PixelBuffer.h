#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An RGBA picture in memory, 8 bits per channel, bottom row first, that the UI
/// paints into (sprite sheet, glyph atlas) and uploads when its version changes.
class PixelBuffer {
public:
    PixelBuffer(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Changes whenever the pixels change.
    std::uint32_t Version() const { return version; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    Color GetPixel(int x, int y) const;
    /// Sets one pixel; positions outside are ignored.
    void SetPixel(int x, int y, const Color& color);
    /// Sets every pixel to `color`.
    void Fill(const Color& color);
    /// Paints `color` over a pixel with `coverage` (0..1) of its area, as alpha blending does.
    void Blend(int x, int y, const Color& color, float coverage);
    /// Marks the pixels changed after a batch of writes.
    void Touch() { ++version; }

private:
    int width;
    int height;
    std::uint32_t version = 1;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
