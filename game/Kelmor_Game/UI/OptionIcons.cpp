/*
 * Hands out sheet icons as they are, or with a slash painted over a private copy. Off paints the
 * copy on the first request for an icon and keeps it in a static map, whose entries do not move,
 * so returned references stay valid as more icons are added.
 */
#include "game/Kelmor_Game/UI/OptionIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/ui/PixelBuffer.h"
#include "engine/ui/SpriteSheet.h"

namespace Kelmor_Game::UI {
namespace {

struct CrossedIcon {
    std::unique_ptr<engine::PixelBuffer> pixels;
    engine::Sprite sprite;
};

/// Distance from (x, y) to the segment a-b.
float SegmentDistance(float x, float y, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    const engine::Vector2 ap = engine::Vector2(x, y) - a;
    // Clamping the projection measures from an endpoint beyond either end, which rounds the ends
    // of the slash.
    const float t = std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(ap - ab * t);
}

CrossedIcon Cross(const engine::Sprite& source) {
    const int size = static_cast<int>(source.pixelSize.x);
    CrossedIcon icon{std::make_unique<engine::PixelBuffer>(size, size), {}};
    const engine::PixelBuffer& sheet = *source.texture;
    const int left = static_cast<int>(std::lround(source.uv.x * static_cast<float>(sheet.Width())));
    const int bottom = static_cast<int>(std::lround(source.uv.y * static_cast<float>(sheet.Height())));
    const float s = static_cast<float>(size);
    const engine::Vector2 from{s * 0.18f, s * 0.82f};
    const engine::Vector2 to{s * 0.82f, s * 0.18f};
    const engine::Color rim{0.25f, 0.05f, 0.05f, 1.0f};
    const engine::Color slash{0.93f, 0.22f, 0.2f, 1.0f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            icon.pixels->SetPixel(x, y, sheet.GetPixel(left + x, bottom + y));
            const float d = SegmentDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, from, to);
            // A dark rim under the red bar keeps it readable on light and dark icons.
            icon.pixels->Blend(x, y, rim, std::clamp(s * 0.075f - d, 0.0f, 1.0f));
            // For a 100-pixel icon the bar is solid up to 4 pixels from the line and gone at 5,
            // while the rim reaches 7.5, leaving a dark edge on both sides.
            icon.pixels->Blend(x, y, slash, std::clamp(s * 0.05f - d, 0.0f, 1.0f));
        }
    }
    icon.pixels->Touch();
    icon.sprite = source;
    // The sprite points to the buffer this same CrossedIcon owns; the buffer is on the heap, so
    // moving the icon into the map keeps its address.
    icon.sprite.texture = icon.pixels.get();
    icon.sprite.uv = engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    return icon;
}

}  // namespace

const engine::Sprite& OptionIcons::On(engine::SpriteId icon) {
    return engine::SpriteSheet::Default().Get(icon);
}

const engine::Sprite& OptionIcons::Off(engine::SpriteId icon) {
    static std::map<engine::SpriteId, CrossedIcon> crossed;
    auto found = crossed.find(icon);
    if (found == crossed.end()) found = crossed.emplace(icon, Cross(On(icon))).first;
    return found->second.sprite;
}

}  // namespace Kelmor_Game::UI
