#pragma once
#include <algorithm>

#include "engine/ui/PixelBuffer.h"

namespace engine {

/// A colour written as 0xRRGGBB, as icon art names its colours.
constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

/// Paints anti-aliased shapes into one square cell of a pixel buffer. Shapes are
/// signed-distance functions of a point in -1..1 across the cell (y up); edges are
/// smoothed over one pixel.
class IconPainter {
public:
    IconPainter(PixelBuffer& target, int cellX, int cellY, int size)
        : target(target), cellX(cellX), cellY(cellY), size(size), pixel(2.0f / static_cast<float>(size)) {}

    /// One pixel in cell units.
    float Pixel() const { return pixel; }

    /// Paints `shape` with the colour `fill(p)` gives at each point.
    template <class Shape, class Fill>
    void Paint(const Shape& shape, const Fill& fill) {
        // Blocks whose centre lies well outside the shape are skipped whole; the margin
        // allows for shapes whose distances are only estimates.
        const float skip = static_cast<float>(Block) * pixel * 1.2f + pixel;
        for (int by = 0; by < size; by += Block) {
            for (int bx = 0; bx < size; bx += Block) {
                const Vector2 centre = Point(bx, by) + Vector2(static_cast<float>(Block - 1) * 0.5f * pixel);
                if (shape(centre) > skip) continue;
                PaintBlock(shape, fill, bx, by);
            }
        }
    }

    /// Paints `shape` in one colour.
    template <class Shape>
    void Flat(const Shape& shape, const Color& color) {
        Paint(shape, [&](Vector2) { return color; });
    }

    /// An icon part: a soft drop shadow, a dark rim of `rim` units, a fill that runs
    /// from `top` to `bottom` and a gloss over its upper half.
    template <class Shape>
    void Part(const Shape& shape, const Color& top, const Color& bottom, const Color& rimColor,
              float rim = 0.06f) {
        Flat([&](Vector2 p) { return shape(p + Vector2(0.0f, 0.05f)) - rim; },
             Color(0.0f, 0.0f, 0.0f, 0.22f));
        Flat([&](Vector2 p) { return shape(p) - rim; }, rimColor);
        Paint(shape,
              [&](Vector2 p) { return glm::mix(bottom, top, std::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f)); });
        Flat([&](Vector2 p) { return std::max(shape(p) + rim * 0.7f, -(p.y - 0.1f)); },
             Color(1.0f, 1.0f, 1.0f, 0.18f));
    }

private:
    static constexpr int Block = 8;

    template <class Shape, class Fill>
    void PaintBlock(const Shape& shape, const Fill& fill, int bx, int by) {
        for (int y = by; y < std::min(by + Block, size); ++y) {
            for (int x = bx; x < std::min(bx + Block, size); ++x) {
                const Vector2 p = Point(x, y);
                const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
                if (coverage > 0.0f) target.Blend(cellX + x, cellY + y, fill(p), coverage);
            }
        }
    }

    Vector2 Point(int x, int y) const {
        return {(static_cast<float>(x) + 0.5f) * pixel - 1.0f, (static_cast<float>(y) + 0.5f) * pixel - 1.0f};
    }

    PixelBuffer& target;
    int cellX;
    int cellY;
    int size;
    float pixel;
};

}  // namespace engine
