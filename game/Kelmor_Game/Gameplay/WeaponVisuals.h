#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game {

/// How an archer shows one projectile kind: the weapon model and the animation state on
/// the kind's own layer.
struct WeaponVisuals {
    engine::Handle<engine::GameObject> weapon;
    int layer = 0;
    std::string animation;
};

}  // namespace Kelmor_Game
