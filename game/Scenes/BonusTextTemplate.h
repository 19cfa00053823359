#pragma once

namespace Scenes {

/// The floating bonus text of the battle: a small world canvas with one bold caption.
namespace BonusTextTemplate {

/// Registers the template under Kelmor_Game::Gameplay::BonusText::TemplateName.
void Register();

}  // namespace BonusTextTemplate

}  // namespace Scenes
