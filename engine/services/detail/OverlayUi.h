#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/SpriteId.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace engine::detail {

/// Building blocks of the services' own full-screen overlays (they draw over the game).
namespace OverlayUi {

/// A screen canvas kept across scene loads, drawn over every game canvas.
RectTransform& Canvas(std::string_view name, int sortingOrder);
/// A child element anchored and pivoted at `anchor`, placed at `position`, of `size`.
RectTransform& Element(RectTransform& parent, std::string_view name, Vector2 anchor, Vector2 position,
                       Vector2 size);
/// An element with an image of the built-in sprite sheet.
Image& Picture(RectTransform& parent, std::string_view name, SpriteId sprite, Vector2 anchor,
               Vector2 position, Vector2 size, const Color& color);
/// An element filling its parent with a plain colour.
Image& Fill(RectTransform& parent, std::string_view name, const Color& color);
/// A bold outlined label that lets touches through.
TextLabel& Label(RectTransform& parent, std::string_view name, std::string_view text, float size,
                 Vector2 anchor, Vector2 position, Vector2 box);
/// A rounded coloured button with a label.
Button& TextButton(RectTransform& parent, std::string_view name, std::string_view text, const Color& color,
                   Vector2 anchor, Vector2 position, Vector2 size);

}  // namespace OverlayUi

}  // namespace engine::detail
