#include "engine/ui/SpriteSheet.h"

#include "engine/core/Misuse.h"
#include "engine/ui/detail/SpriteArt.h"

namespace engine {

namespace {
constexpr int Columns = 8;
// Each cell keeps a transparent margin so that mipmaps never mix neighbours.
constexpr int Margin = 4;
constexpr int Inner = SpriteSheet::CellSize - 2 * Margin;
// Rounds up so that a partly filled last row still gets space: 22 sprites give (22 + 7) / 8 = 3
// rows.
constexpr int Rows = (SpriteSheet::Count() + Columns - 1) / Columns;

/// Slicing borders in pixels for the engine's sprites that stretch.
Vector4 BorderOf(SpriteId id) {
    switch (id) {
        case SpriteId::Panel:
        case SpriteId::PanelOutlined:
            return Vector4(40.0f);
        case SpriteId::Bar:
            // Two borders of 59 pixels leave a strip of 2 out of 120 to stretch, so the round ends
            // keep their shape.
            return Vector4(Inner / 2 - 1);
        case SpriteId::Shadow:
            return Vector4(56.0f);
        default:
            return Vector4(0.0f);
    }
}
}  // namespace

const SpriteSheet& SpriteSheet::Default() {
    return Shared();
}

SpriteSheet& SpriteSheet::Shared() {
    static SpriteSheet sheet;
    return sheet;
}

void SpriteSheet::Register(int index, Painter paint, Vector4 border) {
    SpriteSheet& sheet = Shared();
    if (index < 0 || index >= Count() || sheet.engineArt[static_cast<size_t>(index)]) {
        ReportMisuse(
            {"SpriteSheet"}, "register at a number from 0 to the sheet's count that SpriteId leaves free",
            "sprite {} cannot be registered: it is the engine's or outside the sheet of {}", index, Count());
        return;
    }
    sheet.Draw(index, paint, border);
    sheet.pixels->Touch();
}

SpriteSheet::SpriteSheet() : pixels(std::make_unique<PixelBuffer>(Columns * CellSize, Rows * CellSize)) {
    for (int i = 0; i < Count(); ++i) {
        const auto id = static_cast<SpriteId>(i);
        const Painter art = detail::EngineArt(id);
        engineArt[static_cast<size_t>(i)] = art != nullptr;
        Draw(i, art, BorderOf(id));
    }
    // The plain square samples its centre only, so its edges never fade.
    Sprite& white = sprites[static_cast<size_t>(SpriteId::White)];
    white.uv = {white.uv.x + white.uv.width * 0.25f, white.uv.y + white.uv.height * 0.25f,
                white.uv.width * 0.5f, white.uv.height * 0.5f};
    pixels->Touch();
}

void SpriteSheet::Draw(int index, Painter paint, Vector4 border) {
    const int cellX = (index % Columns) * CellSize;
    const int cellY = pixels->Height() - (index / Columns + 1) * CellSize;
    for (int y = cellY; y < cellY + CellSize; ++y) {
        for (int x = cellX; x < cellX + CellSize; ++x) pixels->SetPixel(x, y, Color(0.0f));
    }
    const int x = cellX + Margin;
    const int y = cellY + Margin;
    if (paint) {
        IconPainter painter(*pixels, x, y, Inner);
        paint(painter);
    }
    const Vector2 texture(static_cast<float>(pixels->Width()), static_cast<float>(pixels->Height()));
    Sprite& sprite = sprites[static_cast<size_t>(index)];
    sprite.texture = pixels.get();
    sprite.uv = {static_cast<float>(x) / texture.x, static_cast<float>(y) / texture.y, Inner / texture.x,
                 Inner / texture.y};
    sprite.pixelSize = Vector2(static_cast<float>(Inner));
    sprite.border = border;
}

const Sprite& SpriteSheet::Get(int index) const {
    if (index < 0 || index >= Count()) {
        ReportMisuse({"SpriteSheet"}, "use an id from engine/ui/SpriteId.h",
                     "sprite {} does not exist; the sheet has sprites 0 to {}", index, Count() - 1);
        return sprites[static_cast<size_t>(SpriteId::White)];
    }
    return sprites[static_cast<size_t>(index)];
}

}  // namespace engine
