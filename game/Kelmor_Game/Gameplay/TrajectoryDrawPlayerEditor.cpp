/*
 * Draws up to three flight paths each frame, after the frame's updates, from the preview's launch
 * point plus the bastion's offset. Enabled paths take consecutive rows and HideFrom clears those
 * left over: with one flag off, rows 0 and 1 are drawn and row 2 is hidden.
 */
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawPlayerEditor.h"

#include "engine/render/Colors.h"
#include "game/Kelmor_Game/Gameplay/Player_Bastion.h"
#include "game/Kelmor_Game/Gameplay/Trajectory.h"

namespace Kelmor_Game {

void TrajectoryDrawPlayerEditor::LateUpdate() {
    const Gameplay::Player_Bastion* bastion = playerBastion.Get();
    const Trajectory* preview = trajectory.Get();
    if (!bastion || !preview) return;
    const engine::Transform& node = preview->GetGameObject().GetTransform();
    const engine::Vector3 origin = node.ChildCount() > 0 ? node.GetChild(0)->Position() : node.Position();
    const engine::Vector3 start = origin + bastion->GetTrajectoryOffcet();
    size_t row = 0;
    if (DrawMaxForce) spheres.Draw(row++, start, bastion->maxForce, Count, engine::Colors::Red);
    if (DrawMinForce)
        spheres.Draw(row++, start, bastion->minForce, Count, engine::Colors::FromHex("#2F5BFF"));
    if (DrawScatter)
        spheres.Draw(row++, start, bastion->maxForce * bastion->minimalAimForce, Count,
                     engine::Colors::FromHex("#2FBF4A"));
    spheres.HideFrom(row);
}

// The spheres hang under their own root objects, so without this they would stay in the scene,
// frozen, once LateUpdate stops.
void TrajectoryDrawPlayerEditor::OnDisable() {
    spheres.SetVisible(false);
}

}  // namespace Kelmor_Game
