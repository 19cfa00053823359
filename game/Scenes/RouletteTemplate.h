#pragma once

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine
namespace Template::Managers {
class UIManager;
}

namespace Scenes {

/// The win screen's bonus roulette and the draw that decides whether it shows.
namespace RouletteTemplate {

/// Builds the roulette into the win screen's `panel`, in place of its `next` button and of the
/// pictures `decor` while it shows, and gives `ui` the draw (data/roulette.json).
void AddTo(engine::RectTransform& panel, engine::Button& next, engine::GameObject& decor,
           Template::Managers::UIManager& ui);

}  // namespace RouletteTemplate

}  // namespace Scenes
