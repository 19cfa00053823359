#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace Kelmor_Game {

class Trajectory;

namespace Gameplay {
class Arrowman;
}

/// The aim guide's match: while the player's preview shows, it follows the aimed flight to
/// its end and, when the flight passes through a living enemy archer, tints the dots and
/// lays a ring at that archer's feet. The ring says "this shot hits" without its colour.
class TrajectoryMatch : public engine::Behaviour {
public:
    /// Half the width of an archer's body, and its height, as the flight test sees it.
    float bodyRadius = 0.6f;
    float bodyHeight = 2.0f;
    /// The dots' colour on a match.
    engine::Color matchColour{1.0f, 0.78f, 0.2f, 1.0f};
    /// The preview followed.
    engine::Handle<Trajectory> preview;
    /// The ring laid at the matched archer's feet.
    engine::Handle<engine::GameObject> ring;

    /// The enemy archer the aimed flight passes through, or nullptr.
    Gameplay::Arrowman* Target() const;

protected:
    void LateUpdate() override;

private:
    Gameplay::Arrowman* FindTarget(const Trajectory& shown) const;
    bool Crosses(const Gameplay::Arrowman& archer, const engine::Vector3& point) const;
    void Mark(Gameplay::Arrowman* found);
    void Tint(const Trajectory& shown, bool matched);

    engine::Handle<Gameplay::Arrowman> target;
    bool tinted = false;
};

}  // namespace Kelmor_Game
