#pragma once

namespace Kelmor_Game::Bomb {

class BombLevelTutor;

/// The bomb tutorial's pictures over the level canvas: the fader, the hint at the bomb button
/// and the hand showing the drag.
namespace BombTutorUI {

/// Builds them and hands them, with the canvas's buttons, to `tutor` and its shooting hint.
void Build(BombLevelTutor& tutor);

}  // namespace BombTutorUI

}  // namespace Kelmor_Game::Bomb
