#include "engine/ui/GlyphAtlas.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
// Free pixels around each glyph keep bilinear filtering from picking up neighbours.
constexpr int Padding = 2;
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : pixels(Size, Size) {
    glyphs.reserve(1024);
    // White with no coverage, so filtering at glyph edges fades to transparent white.
    pixels.Fill(Color(1.0f, 1.0f, 1.0f, 0.0f));
}

const Glyph* GlyphAtlas::Find(std::uint64_t key) const {
    const auto found = glyphs.find(key);
    return found == glyphs.end() ? nullptr : &found->second;
}

// Fills a shelf left to right, then opens the next one past the tallest glyph so far. A 20 by 30
// glyph in a fresh atlas lands at (1, 1) and moves shelfX to 23. x and y are written only on
// success.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + 2 * Padding > Size || height + 2 * Padding > Size) return false;
    if (shelfX + width + Padding > Size) {
        shelfX = 1;
        shelfY += shelfHeight + Padding;
        shelfHeight = 0;
    }
    if (shelfY + height + Padding > Size) return false;
    x = shelfX;
    y = shelfY;
    shelfX += width + Padding;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

void GlyphAtlas::Reset() {
    spdlog::warn("GlyphAtlas: full; it starts over (text in many sizes at once fills it)");
    glyphs.clear();
    shelfX = shelfY = 1;
    shelfHeight = 0;
    pixels.Fill(Color(1.0f, 1.0f, 1.0f, 0.0f));
}

const Glyph& GlyphAtlas::Add(std::uint64_t key, const std::uint8_t* coverage, int width, int height,
                             int pitch, Vector2 bearing) {
    int x = 0, y = 0;
    if (!Reserve(width, height, x, y)) {
        Reset();
        // Failing on an empty atlas means the glyph exceeds the atlas itself; it is stored with no
        // size, so Find still answers for its key.
        if (!Reserve(width, height, x, y)) width = height = 0;
    }
    // The atlas counts rows from the bottom; the bitmap's first row is its top.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float alpha = static_cast<float>(coverage[row * pitch + column]) / 255.0f;
            pixels.SetPixel(x + column, y + height - 1 - row, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    pixels.Touch();
    const float inverse = 1.0f / static_cast<float>(Size);
    Glyph glyph;
    glyph.uv = {static_cast<float>(x) * inverse, static_cast<float>(y) * inverse,
                static_cast<float>(width) * inverse, static_cast<float>(height) * inverse};
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    glyph.bearing = bearing;
    // Map nodes stay put when the table grows, so the reference holds until Reset.
    return glyphs[key] = glyph;
}

}  // namespace engine
