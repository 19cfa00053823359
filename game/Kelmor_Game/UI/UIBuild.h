#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/SpriteId.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace Kelmor_Game::UI {

/// The building blocks the game's panels are made of, in one look: rounded panels,
/// bold outlined labels, glossy buttons.
class UIBuild {
public:
    /// A child anchored and pivoted at `anchor`, placed at `position`, of `size`.
    static engine::RectTransform& Element(engine::RectTransform& parent, std::string_view name,
                                          engine::Vector2 anchor, engine::Vector2 position,
                                          engine::Vector2 size);
    /// A child filling its parent.
    static engine::RectTransform& Stretched(engine::RectTransform& parent, std::string_view name);
    static engine::Image& Picture(engine::RectTransform& parent, std::string_view name,
                                  engine::SpriteId sprite, engine::Vector2 anchor, engine::Vector2 position,
                                  engine::Vector2 size, const engine::Color& color = engine::Color(1.0f));
    /// A bold label with an outline and a soft shadow; it lets touches through.
    static engine::TextLabel& Label(engine::RectTransform& parent, std::string_view name,
                                    std::string_view text, float size, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 box,
                                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    /// A plain label for body text on a light panel.
    static engine::TextLabel& BodyText(engine::RectTransform& parent, std::string_view name,
                                       std::string_view text, float size, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 box,
                                       const engine::Color& color);
    /// A glossy rounded button with a label and a shadow under it.
    static engine::Button& PanelButton(engine::RectTransform& parent, std::string_view name,
                                       std::string_view text, const engine::Color& color,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size);
    /// Makes `label` show the text of `key` in the language in use, following every change.
    static engine::TextLabel& Localize(engine::TextLabel& label, std::string_view key);
    /// The label of a button made by PanelButton.
    static engine::TextLabel& ButtonLabel(engine::Button& button);
    static engine::Color Hex(const char* hex);
};

}  // namespace Kelmor_Game::UI
