#pragma once

namespace engine {
class RectTransform;
}  // namespace engine

namespace Kelmor_Game::SuperWeapons {
class UIWeaponEnabler;
}  // namespace Kelmor_Game::SuperWeapons

namespace Scenes {

struct SuperWeaponSettings;

/// The win screen's unlock panel: the next weapon's picture filling towards its unlock, its
/// name and the levels left, shown with spinning rays; the win panel's stars dance instead
/// once every weapon is unlocked.
namespace WeaponUnlockTemplate {

/// Adds the panel under the win screen `winScreen` of the level canvas `canvas`, whose battle
/// buttons the settings' unlock steps name.
Kelmor_Game::SuperWeapons::UIWeaponEnabler& AddTo(engine::RectTransform& winScreen,
                                                  engine::RectTransform& canvas,
                                                  const SuperWeaponSettings& settings);

}  // namespace WeaponUnlockTemplate

}  // namespace Scenes
