#pragma once
#include <array>
#include <memory>

#include "engine/ui/PixelBuffer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteId.h"

namespace engine {

/// The game's icons and panels, drawn in code into one picture the first time the
/// sheet is used. Indices are listed in SpriteId and never change.
class SpriteSheet {
public:
    /// Pixels of one sprite cell.
    static constexpr int CellSize = 128;

    /// The shared sheet, drawn on first use.
    static const SpriteSheet& Default();

    SpriteSheet();
    /// The sprite with this index; an unknown index logs and gives the white sprite.
    const Sprite& Get(int index) const;
    const Sprite& Get(SpriteId id) const { return Get(static_cast<int>(id)); }
    static constexpr int Count() { return static_cast<int>(SpriteId::Count); }
    const PixelBuffer& Texture() const { return *pixels; }

private:
    std::unique_ptr<PixelBuffer> pixels;
    std::array<Sprite, static_cast<size_t>(SpriteId::Count)> sprites;
};

}  // namespace engine
