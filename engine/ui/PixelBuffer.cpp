/*
 * Stores a picture as four bytes per pixel and converts to and from 0..1 floats on access. Blend
 * reads through GetPixel and writes through SetPixel, so it shares their bounds checks. Fill
 * raises the version itself, while SetPixel and Blend leave that to one Touch by the caller after
 * a batch.
 */
#include "engine/ui/PixelBuffer.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
std::uint8_t ToByte(float value) {
    // Adding 0.5 rounds to the nearest byte where the cast alone would cut down: 0.5 becomes 127.5
    // + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {
    assert(width > 0 && height > 0);
}

Color PixelBuffer::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color(0.0f);
    const std::uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void PixelBuffer::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    for (int i = 0; i < 4; ++i) p[i] = ToByte(color[i]);
}

void PixelBuffer::Fill(const Color& color) {
    const std::uint8_t bytes[4] = {ToByte(color.x), ToByte(color.y), ToByte(color.z), ToByte(color.w)};
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = bytes[i % 4];
    Touch();
}

void PixelBuffer::Blend(int x, int y, const Color& color, float coverage) {
    const float a = std::clamp(coverage, 0.0f, 1.0f) * color.w;
    if (a <= 0.0f) return;
    const Color under = GetPixel(x, y);
    const float outAlpha = a + under.w * (1.0f - a);
    if (outAlpha <= 0.0f) return;
    // Stored colours are not multiplied by alpha, hence the division: opaque red at coverage 0.5
    // over an empty pixel gives alpha 0.5 and still full red.
    const Vector3 rgb = (Vector3(color) * a + Vector3(under) * under.w * (1.0f - a)) / outAlpha;
    SetPixel(x, y, Color(rgb, outAlpha));
}

}  // namespace engine
