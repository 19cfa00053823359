#pragma once
// The game's own buttons, built by the UI kit in the game's look: every one clicks when
// pressed, and windows follow the language in use.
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

namespace Kelmor_Game::UI::UIBuild {

/// A window's glossy button standing on its shadow; its caption follows its height.
engine::Button& PanelButton(engine::RectTransform& parent, std::string_view name, std::string_view text,
                            const engine::Color& color, engine::Vector2 anchor, engine::Vector2 position,
                            engine::Vector2 size);
/// A canvas button: an element `name` holding its shadow and the button's panel, "Panel".
engine::Button& CanvasButton(engine::RectTransform& parent, std::string_view name, std::string_view text,
                             const engine::Color& color, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size, float fontSize = 72.0f);
/// A round button showing an icon.
engine::Button& IconButton(engine::RectTransform& parent, std::string_view name, engine::SpriteId icon,
                           const engine::Color& color, engine::Vector2 anchor, engine::Vector2 position,
                           float diameter);
/// Makes `label` show the text of `key` in the language in use, following every change.
engine::TextLabel& Localize(engine::TextLabel& label, std::string_view key);
/// Lets touches through `image`: marks that sit over the battle the player aims at.
engine::Image& Passive(engine::Image& image);
/// The caption of a button made by the UI kit.
engine::TextLabel& ButtonLabel(engine::Button& button);

}  // namespace Kelmor_Game::UI::UIBuild
