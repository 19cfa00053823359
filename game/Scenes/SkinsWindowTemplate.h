#pragma once

namespace engine {
class RectTransform;
}  // namespace engine

namespace Template::Managers {
class InitObject;
}  // namespace Template::Managers

namespace Scenes {

/// The skins window of the merge screen: the player's bastion turned by a swipe under the
/// skins view's light, the skins in pages of nine, and a random skin for a video; opened
/// from the "Skins Button" among the side buttons.
namespace SkinsWindowTemplate {

/// Adds the window over `canvas` and wires the "Skins Button" found under `sideButtons`; the
/// picture studio must already stand in the scene. Returns the view's swipe-turned camera
/// rig, which joins the scene's initialiser.
Template::Managers::InitObject& AddTo(engine::RectTransform& canvas, engine::RectTransform& sideButtons);

}  // namespace SkinsWindowTemplate

}  // namespace Scenes
