#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Kelmor_Game {

class Trajectory;

namespace Gameplay {
class Arrowman;
}

/// The aim guide's match: while the player's preview shows, it follows the aimed flight to
/// its end and, when the flight passes through a living enemy archer, turns the dots gold
/// and into rings facing the camera. The rings say "this shot hits" without their colour,
/// on the dots the player is looking at.
class TrajectoryMatch : public engine::Behaviour {
public:
    /// Half the width of an archer's body, and its height, as the flight test sees it.
    float bodyRadius = 0.6f;
    float bodyHeight = 2.0f;
    /// The dots' colour on a match.
    engine::Color matchColour{1.0f, 0.78f, 0.2f, 1.0f};
    /// The preview followed.
    engine::Handle<Trajectory> preview;
    /// The dots' shape on a match: a ring about its up axis.
    std::shared_ptr<const engine::Mesh> matchShape;

    /// The enemy archer the aimed flight passes through, or nullptr.
    Gameplay::Arrowman* Target() const;

protected:
    void LateUpdate() override;

private:
    Gameplay::Arrowman* FindTarget(const Trajectory& shown) const;
    bool Crosses(const Gameplay::Arrowman& archer, const engine::Vector3& point) const;
    void Restyle(const Trajectory& shown, bool matched);
    static void FaceCamera(const Trajectory& shown);

    engine::Handle<Gameplay::Arrowman> target;
    std::shared_ptr<const engine::Mesh> plainShape;
    bool matchShown = false;
};

}  // namespace Kelmor_Game
