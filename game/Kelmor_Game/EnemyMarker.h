#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game {

/// An arrow floating over the enemy's crew while the player aims, pointing down at it: the
/// target stands out from a background of its own colour, by its shape.
class EnemyMarker : public engine::Behaviour {
public:
    /// The drawn arrow, a child; shown only while the player aims.
    engine::Handle<engine::GameObject> arrow;
    /// How far the arrow bobs up and down, and how fast (radians per second).
    float bob = 0.3f;
    float bobSpeed = 3.0f;

    /// The player is aiming: the battle's own turn, in the battle camera's aiming view.
    static bool PlayerAims();

protected:
    void Update() override;
};

}  // namespace Kelmor_Game
