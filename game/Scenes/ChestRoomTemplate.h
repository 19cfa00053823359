#pragma once

namespace engine {
class RectTransform;
}
namespace Template::Managers {
class UIManager;
}

namespace Scenes {

/// The key-chest room of a battle level: its small 3D scene and its screen, behind the
/// level UI's chest window.
namespace ChestRoomTemplate {

/// Builds the room under the level canvas `root` and hands its window to `ui`.
void AddTo(engine::RectTransform& root, Template::Managers::UIManager& ui);

}  // namespace ChestRoomTemplate

}  // namespace Scenes
