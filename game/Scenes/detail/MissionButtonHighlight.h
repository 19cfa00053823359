#pragma once

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace Kelmor_Game::UI {
class UISideButtonsHider;
}

namespace Scenes::detail {

/// Gives the missions button its "look here" wiggle of the icon, the clip "MissionButton" (off until
/// played), and hands it to `hider`.
void AddMissionButtonHighlight(engine::GameObject& button, Kelmor_Game::UI::UISideButtonsHider& hider);

}  // namespace Scenes::detail
