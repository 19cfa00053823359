#pragma once

namespace Kelmor_Game::detail {

// What the battle camera shows, asked from code that also drives animations (the camera's
// header cannot be included there, its tween keyframes clash with the animation ones).

/// True when there is no battle camera or it shows the player's side.
bool CameraInPlayerView();
/// True when the battle camera follows the player's volley.
bool CameraFollowsPlayersShot();

}  // namespace Kelmor_Game::detail
