#pragma once
#include "engine/core/Math.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::Bomb {

/// Tumbles a bomb in flight about an axis of its own, drawn at random.
class BombRotator : public Template::Managers::InitObject {
public:
    /// Degrees per second per unit of the axis.
    static constexpr float Speed = 100.0f;

    void UpdateObject() override;

    /// The tumble, a random point inside the unit sphere.
    engine::Vector3 axis{0.0f};

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Kelmor_Game::Bomb
