#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/ui/Glyph.h"
#include "engine/ui/PixelBuffer.h"

namespace engine {

/// One picture holding every rasterised glyph of every font, packed in shelves.
/// When it is full it starts over; labels look their glyphs up as they draw, so
/// they simply fill it again.
class GlyphAtlas {
public:
    static constexpr int Size = 1024;

    /// The atlas text draws from.
    static GlyphAtlas& Shared();

    GlyphAtlas();
    /// The glyph stored under `key`, or nullptr.
    const Glyph* Find(std::uint64_t key) const;
    /// Stores a one-channel coverage bitmap (rows top first, as FreeType gives them).
    const Glyph& Add(std::uint64_t key, const std::uint8_t* coverage, int width, int height, int pitch,
                     Vector2 bearing);
    const PixelBuffer& Pixels() const { return pixels; }

private:
    bool Reserve(int width, int height, int& x, int& y);
    void Reset();

    PixelBuffer pixels;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int shelfX = 1;
    int shelfY = 1;
    int shelfHeight = 0;
};

}  // namespace engine
