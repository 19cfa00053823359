#pragma once

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
namespace Template::Managers {
class UIManager;
}

namespace Scenes {

/// The win screen's bonus roulette and the draw that decides whether it shows.
namespace RouletteTemplate {

/// Builds the roulette into the win screen's `panel`, beside its `next` button.
void AddTo(engine::RectTransform& panel, engine::Button& next, Template::Managers::UIManager& ui);

}  // namespace RouletteTemplate

}  // namespace Scenes
