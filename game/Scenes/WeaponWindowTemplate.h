#pragma once

namespace engine {
class RectTransform;
}  // namespace engine

namespace Kelmor_Game::SuperWeapons {
class SuperWeaponManager;
}  // namespace Kelmor_Game::SuperWeapons

namespace Scenes {

struct SuperWeaponSettings;

/// The super-weapon window of the merge screen: the weapons' icons in pages of nine with
/// arrows between pages, opened from a button among the side buttons.
namespace WeaponWindowTemplate {

/// Adds the window over `canvas`, its button to the side-button column `sideButtons`, and the
/// weapon manager, which is returned so that it joins the scene's initialiser.
Kelmor_Game::SuperWeapons::SuperWeaponManager& AddTo(engine::RectTransform& canvas,
                                                     engine::RectTransform& sideButtons,
                                                     const SuperWeaponSettings& settings);

}  // namespace WeaponWindowTemplate

}  // namespace Scenes
