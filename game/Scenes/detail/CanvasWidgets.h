#pragma once
#include <string_view>

#include "engine/render/Colors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteId.h"
#include "engine/ui/TextLabel.h"

namespace Scenes::detail {

/// Building blocks of the game's canvases: the flat, outlined look of every screen.
namespace CanvasWidgets {

/// An empty element placed at `anchor` of its parent.
engine::RectTransform& Element(engine::RectTransform& parent, std::string_view name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);
/// An image of the built-in sheet.
engine::Image& Picture(engine::RectTransform& parent, std::string_view name, engine::SpriteId sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                       const engine::Color& color = engine::Color(1.0f));
/// A full-screen image (backdrops and blockers).
engine::Image& Cover(engine::RectTransform& parent, std::string_view name, const engine::Color& color);
/// Bold outlined text.
engine::TextLabel& Label(engine::RectTransform& parent, std::string_view name, std::string_view text,
                         float fontSize, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 box);
/// A rounded coloured button with a label.
engine::Button& TextButton(engine::RectTransform& parent, std::string_view name, std::string_view text,
                           const engine::Color& color, engine::Vector2 anchor, engine::Vector2 position,
                           engine::Vector2 size, float fontSize = 72.0f);
/// A round button showing an icon.
engine::Button& IconButton(engine::RectTransform& parent, std::string_view name, engine::SpriteId icon,
                           const engine::Color& color, engine::Vector2 anchor, engine::Vector2 position,
                           float diameter);

}  // namespace CanvasWidgets

}  // namespace Scenes::detail
