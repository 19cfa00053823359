#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Scenes {

/// The daily missions: their panel, opened from the missions button among the level canvas's
/// side buttons, with its rows, chest, countdown and the button's notification dot.
namespace MissionsTemplate {

/// Builds the panel under the level canvas `root` and wires the "Missions Button" found under
/// `sideButtons` to open it.
void AddTo(engine::RectTransform& root, engine::GameObject& sideButtons);

}  // namespace MissionsTemplate

}  // namespace Scenes
