#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game {

namespace Gameplay {
class Arrowman;
class Player_Bastion;
}  // namespace Gameplay

/// The arrows an archer visibly holds: shown from the start of its crew's aim to the shot,
/// they slide back as the player draws.
class DisplayArrows : public Template::Managers::InitObject {
public:
    /// Hangs the slide on the frame and the arrows on the crew's aim and shot; called once
    /// the archer has its crew.
    void Init();
    /// The slide, every frame.
    void UpdateObject() override;
    /// Shows the arrows (switches itself off for a dead archer).
    void ActiveArrows();
    void DisableArrows();

    /// The held arrows; the first child of each is the part that slides.
    std::vector<engine::Handle<engine::GameObject>> arrows;
    /// Local position of each sliding child at full draw.
    std::vector<engine::Vector3> startPoses;
    /// Local position of each sliding child at rest.
    std::vector<engine::Vector3> nextPoses;
    engine::Handle<Gameplay::Arrowman> man;
    /// Slide length.
    float nextPosMax = 1.9f;
    engine::Handle<Gameplay::Player_Bastion> playerBastion;

private:
    engine::Transform* Slider(size_t i) const;
};

}  // namespace Kelmor_Game
