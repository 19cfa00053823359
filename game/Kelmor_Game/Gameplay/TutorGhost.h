#pragma once
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace Kelmor_Game {
class Trajectory;
}
namespace Kelmor_Game::Gameplay {
class Arrowman;
class Player_Bastion;
}  // namespace Kelmor_Game::Gameplay

/// The ghost trajectory of the aiming lessons: the force it prescribes and how its dots
/// tell the player that the aim is on it.
namespace Kelmor_Game::TutorGhost {

/// An aim this close to the prescribed force counts as on it.
inline constexpr float Tolerance = 0.5f;
/// How fast the dots take their new colour, per second.
inline constexpr float ColourRate = 5.0f;
/// The dots' colour while the aim is on the prescribed force.
inline constexpr engine::Color OnForce{0.25f, 0.9f, 0.35f, 1.0f};
/// The dots' colour while it is off.
inline constexpr engine::Color OffForce{0.86f, 0.93f, 1.0f, 0.75f};
/// How much larger the ghost's dots are drawn than the last shot's trace they are made from.
inline constexpr float GhostScale = 2.5f;

/// The drag force whose volley reaches `target`: the flattest elevation the player may aim at
/// without scattering the shot, drawn a little past the strength below which shots scatter.
engine::Vector2 ForceTo(const Gameplay::Player_Bastion& player, const engine::Vector3& target);
/// The pointer position, for a drag begun at the bastion's start point, whose force is
/// `force` (one the lessons prescribe: on the ghost's strength).
engine::Vector2 DragFor(const Gameplay::Player_Bastion& player, engine::Vector2 force);
/// Where the living archers of `archers` stand, at chest height; none when all are dead.
std::optional<engine::Vector3> ChestOf(std::span<const engine::Handle<Gameplay::Arrowman>> archers);
/// The living archer of `archers` nearest along the field to `x`; nullptr when all are dead.
Gameplay::Arrowman* NearestTo(std::span<const engine::Handle<Gameplay::Arrowman>> archers, float x);
/// True when `aimed` is within Tolerance of `prescribed`.
bool OnIt(engine::Vector2 aimed, engine::Vector2 prescribed);
/// Makes a prepared trace's dots large enough to read as the lesson's ghost; once per lesson.
void Emphasise(Trajectory& ghost);
/// The renderers of the ghost's dots, into `out`.
void CollectDots(const Trajectory& ghost, std::vector<engine::Handle<engine::MeshRenderer>>& out);
/// Eases every dot's colour towards `target` over a frame of `seconds`.
void EaseDots(std::span<const engine::Handle<engine::MeshRenderer>> dots, const engine::Color& target,
              float seconds);

}  // namespace Kelmor_Game::TutorGhost
