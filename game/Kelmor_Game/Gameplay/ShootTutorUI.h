#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Kelmor_Game {

class ShootTutorial;

/// The shooting tutorial's parts on the level canvas: the hand that shows the drag, and the
/// canvas's fight, battle and side buttons it works with.
namespace ShootTutorUI {

/// Builds the hand on the level canvas and hands it and the canvas's buttons to `tutorial`;
/// logs and leaves it without them when the scene has no level canvas.
void Build(ShootTutorial& tutorial);
/// The level canvas of the scene, or nullptr.
engine::RectTransform* CanvasRoot();
/// An object of the level canvas by its path under `root`, found while it is still switched off.
engine::GameObject* Named(const engine::RectTransform& root, const char* path);

}  // namespace ShootTutorUI

}  // namespace Kelmor_Game
