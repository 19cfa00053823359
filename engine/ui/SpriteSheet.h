#pragma once
#include <array>
#include <memory>

#include "engine/ui/IconPainter.h"
#include "engine/ui/PixelBuffer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteId.h"

namespace engine {

/// Icons and panels drawn in code into one picture: the engine's own (SpriteId), drawn
/// the first time the sheet is used, and the game's, registered at the numbers the
/// engine leaves free. Indices never change.
class SpriteSheet {
public:
    /// Pixels of one sprite cell.
    static constexpr int CellSize = 128;
    /// Draws one sprite into its cell.
    using Painter = void (*)(IconPainter&);

    /// The shared sheet, drawn on first use.
    static const SpriteSheet& Default();
    /// Draws the game's picture `paint` at `index` of the shared sheet, with slicing
    /// borders in pixels. Registering a number again draws its cell afresh. Numbers
    /// outside the sheet or of the engine's own sprites are refused with an error.
    static void Register(int index, Painter paint, Vector4 border = Vector4(0.0f));

    SpriteSheet();
    /// The sprite with this index; an unknown index logs and gives the white sprite.
    const Sprite& Get(int index) const;
    const Sprite& Get(SpriteId id) const { return Get(static_cast<int>(id)); }
    static constexpr int Count() { return static_cast<int>(SpriteId::Count); }
    const PixelBuffer& Texture() const { return *pixels; }

private:
    static SpriteSheet& Shared();
    void Draw(int index, Painter paint, Vector4 border);

    std::unique_ptr<PixelBuffer> pixels;
    std::array<Sprite, static_cast<size_t>(SpriteId::Count)> sprites;
    std::array<bool, static_cast<size_t>(SpriteId::Count)> engineArt{};
};

}  // namespace engine
