#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::Gameplay {

/// A breakable piece an archer wears (helmet, shield, armour): it absorbs non-lethal hits and
/// falls off when they are used up.
struct Wear {
    /// The piece's object.
    engine::Handle<engine::GameObject> mesh;
    /// Non-lethal hits it absorbs before it falls off.
    int health = 2;
    /// Raised when the piece falls off.
    Template::Tweaks::Event<> OnDestroy;
};

}  // namespace Kelmor_Game::Gameplay
