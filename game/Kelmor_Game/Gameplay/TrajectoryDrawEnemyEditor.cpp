/*
 * Draws, for each archer below this object, the paths of the enemy bastion's force limits: blue
 * and red for the two miss boxes, green for the options' range. Each path takes the next row of
 * spheres, and rows left over are hidden.
 */
#include "game/Kelmor_Game/Gameplay/TrajectoryDrawEnemyEditor.h"

#include "engine/render/Colors.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/Enemy_Bastion.h"

namespace Kelmor_Game {

void TrajectoryDrawEnemyEditor::LateUpdate() {
    const Gameplay::Enemy_Bastion* bastion = enemyBastion.Get();
    if (!bastion) return;
    // Collected anew each frame, so the drawing follows changes in the crew.
    archers.clear();
    GetGameObject().GetComponentsInChildren(archers);
    const Gameplay::Miss& miss = bastion->GetMissings();
    const Gameplay::EnemyOptions& options = bastion->GetOptions();
    const engine::Color blue = engine::Colors::FromHex("#2F5BFF");
    const engine::Color green = engine::Colors::FromHex("#2FBF4A");
    size_t row = 0;
    for (const Gameplay::Arrowman* archer : archers) {
        const engine::Vector3 start =
            archer->GetGameObject().GetTransform().Position() + engine::Vector3(0, 1, 0);
        if (DrawMissingMin) {
            spheres.Draw(row++, start, miss.MinMissingMinRange, ballsCount, blue);
            spheres.Draw(row++, start, miss.MinMissingMaxRange, ballsCount, blue);
        }
        if (DrawMissingMax) {
            spheres.Draw(row++, start, miss.MaxMissingMinRange, ballsCount, engine::Colors::Red);
            spheres.Draw(row++, start, miss.MaxMissingMaxRange, ballsCount, engine::Colors::Red);
        }
        if (DrawPlayerRange) {
            spheres.Draw(row++, start, {options.maxForward, options.maxUp}, ballsCount, green);
            spheres.Draw(row++, start, {options.minForward, options.minUp}, ballsCount, green);
        }
    }
    // Three archers with all switches on use rows 0 to 17, so hiding starts at 18; with one archer
    // fewer it starts at 12.
    spheres.HideFrom(row);
}

void TrajectoryDrawEnemyEditor::OnDisable() {
    // Hides the spheres of the last update, which would otherwise stay in view while the drawer is
    // off.
    spheres.SetVisible(false);
}

}  // namespace Kelmor_Game
