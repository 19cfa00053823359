/*
 * Flips one flag on a key press and passes it to both drawers, so they switch together.
 */
#include "game/Kelmor_Game/Gameplay/TrajectoryDebugView.h"

#include "engine/input/Input.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawEnemyEditor.h"
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawPlayerEditor.h"

namespace Kelmor_Game {

void TrajectoryDebugView::Start() {
    // Applied even when false, so the drawers start out matching the flag whatever state they were
    // in.
    SetVisible(visible || startShown);
}

void TrajectoryDebugView::Update() {
    if (engine::Input::GetKeyDown(Key)) SetVisible(!visible);
}

void TrajectoryDebugView::SetVisible(bool value) {
    visible = value;
    if (TrajectoryDrawPlayerEditor* drawer = player.Get()) drawer->SetEnabled(value);
    if (TrajectoryDrawEnemyEditor* drawer = enemy.Get()) drawer->SetEnabled(value);
}

}  // namespace Kelmor_Game
