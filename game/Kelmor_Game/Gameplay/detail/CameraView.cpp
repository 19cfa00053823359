/*
 * Answers two questions about the battle camera's mode. With no camera, the player's view counts
 * as shown but no shot counts as followed.
 */
#include "game/Kelmor_Game/Gameplay/detail/CameraView.h"

#include "game/Template/Managers/CameraFollow.h"

namespace Kelmor_Game::detail {

using Template::CameraFollow;

bool CameraInPlayerView() {
    const CameraFollow* camera = CameraFollow::Instance();
    return !camera || camera->GetMode() == CameraFollow::CameraMode::Player;
}

bool CameraFollowsPlayersShot() {
    const CameraFollow* camera = CameraFollow::Instance();
    return camera && camera->GetMode() == CameraFollow::CameraMode::Arrow;
}

}  // namespace Kelmor_Game::detail
