#pragma once

namespace engine {
class RectTransform;
}

namespace Kelmor_Game::UI {

class OptionsWindow;

/// Builds the level canvas's options panel in the game's look.
namespace OptionsPanel {

/// The panel with every option, a privacy button, and a close button; a tap on the
/// backdrop closes it too.
OptionsWindow& Build(engine::RectTransform& canvas);
/// Adds the panel to a level canvas over what it shows, and makes the canvas's captions
/// follow the stored text size.
void AddTo(engine::RectTransform& canvas);

}  // namespace OptionsPanel
}  // namespace Kelmor_Game::UI
