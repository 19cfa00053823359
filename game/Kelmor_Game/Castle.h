#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/Template/Tweaks/Event.h"

namespace engine {
class Button;
}

namespace Kelmor_Game {

namespace Gameplay {
class HorseAnimator;
}

/// The enemy castle: its horsemen wait inside the gate until the ride out, which opens the
/// door and rides each of them to its battle place.
class Castle : public engine::Behaviour {
public:
    /// The ride out: raises OnStart, opens the door, rides every horseman to its place over
    /// `moveDugration` and raises OnEnd 3 s after they stand. A second call does nothing.
    void Init();
    /// Switches the level canvas on or off, and with it the player's aiming.
    void MainCanvasActive(bool state);
    /// MainCanvasActive(false), for the ride's events.
    void HideMainCanvas() { MainCanvasActive(false); }
    /// MainCanvasActive(true), for the ride's events.
    void ShowMainCanvas() { MainCanvasActive(true); }
    /// True from Init until OnEnd.
    bool Riding() const { return riding; }

    /// The node inside the gate where the horsemen wait.
    engine::Handle<engine::Transform> point;
    /// Seconds of the ride out.
    float moveDugration = 3.0f;
    /// The horses below the enemy bastion, collected when the castle starts.
    std::vector<engine::Handle<Gameplay::HorseAnimator>> horses;
    /// Each horseman's battle place, collected when the castle starts.
    std::vector<engine::Vector3> mansPosses;
    /// The gate's door, swung open at the ride.
    engine::Handle<engine::Transform> door;
    /// Name of the level canvas button whose press starts the ride; empty: the ride starts
    /// with the castle.
    std::string startButton;
    /// Raised as the ride begins.
    Template::Tweaks::Event<> OnStart;
    /// Raised 3 s after the horsemen reached their places.
    Template::Tweaks::Event<> OnEnd;

protected:
    void Start() override;

private:
    void CollectHorses();
    engine::Button* FindStartButton() const;
    void WireStartButton();
    engine::Routine Ride();

    bool started = false;
    bool riding = false;
};

}  // namespace Kelmor_Game
