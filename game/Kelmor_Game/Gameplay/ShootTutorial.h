#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

class Trajectory;
namespace Gameplay {
class Arrowman;
class Player_Bastion;
}  // namespace Gameplay

/// The first battles' aiming lessons and the shooting hint. On the first three levels a ghost
/// trajectory shows the force that reaches the enemy; its dots turn green when the aim comes
/// close to it, and until it does the crew's shots go wild. The first two levels start their
/// battle by themselves with the side buttons hidden. On every level that has one, a hand shows
/// the drag at the start of the first player turn until the first press on the battlefield.
class ShootTutorial : public Template::Managers::InitObject {
public:
    /// The hint may show while `time` is at least this; `time` is only ever reset to 0.
    static constexpr float HintGate = 10.0f;
    /// Levels (counted by completed levels) that start their battle by themselves, and that
    /// have the ghost.
    static constexpr int AutoStartLevels = 2;
    static constexpr int GhostLevels = 3;
    /// On the last ghost level, the ghost moves on to the survivors once this few are left.
    static constexpr int SurvivorsForNewForce = 2;

    /// The level's tutorial, set when it wakes.
    static ShootTutorial* Instance() { return instance.Get(); }

    /// Takes the ghost, builds its dots hidden and lays it out when the fight button is pressed.
    void AddToLine();
    /// The force the ghost prescribes now; none when no ghost is laid out.
    std::optional<engine::Vector2> PrescribedNow() const;
    /// True when a press at the pointer is on the canvas's controls (first two levels only).
    bool OverUI() const;
    void UpdateObject() override;

    /// The hand hint.
    engine::Handle<engine::GameObject> tutor;
    /// The fight button.
    engine::Handle<engine::Button> button;
    /// Hint gate.
    float time = HintGate;
    /// The battle buttons, hidden while the hint shows.
    engine::Handle<engine::GameObject> buttons;
    /// The side buttons, hidden on the first two levels.
    engine::Handle<engine::GameObject> sideButtons;
    /// The dots' colour while the aim is off.
    engine::Color gray;
    engine::Handle<Gameplay::Player_Bastion> player;
    /// The ghost trajectory.
    engine::Handle<Trajectory> line;
    /// The ghost's dots once it is laid out.
    std::vector<engine::Handle<engine::MeshRenderer>> sprites;
    /// Completed levels, read at start.
    int level = 0;
    /// The tutorial is over, read at start.
    bool isTutor = false;
    /// Presses are tested against the canvas's controls (first two levels).
    bool raycasters = false;
    /// The prescribed force of the first two levels and of the third; both are worked out from
    /// the level when the ghost is laid out, so they reach the nearest enemy wherever it stands.
    engine::Vector2 force{9.467104f, 9.661127f};
    engine::Vector2 force1{10.5f, 8.456f};
    /// The crew's scatter settings before the tutorial touched them.
    float startRndOffcet = 0.0f;
    float startOverride = 0.0f;
    /// The third level's second force has been shown.
    bool add = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine AutoStart();
    engine::Routine LayOutNextFrame();
    void OnPlay();
    void LayOut(engine::Vector2 with);
    /// The ghost of the first three levels, once per frame.
    void Teach();
    void MoveOnToSurvivors();
    /// Lays the ghost out on the nearest living enemy, whose fall moves it on to the next.
    void AimAtNearest();
    /// The hand hint, once per frame.
    void Hint();
    void ShowButtons(bool shown);
    engine::Vector2 Prescribed() const { return level < AutoStartLevels ? force : force1; }

    int playListener = -1;
    bool scatterTaken = false;
    /// The enemy archer the ghost reaches.
    engine::Handle<Gameplay::Arrowman> aimedAt;
    static engine::Handle<ShootTutorial> instance;
};

}  // namespace Kelmor_Game
