#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/Template/Tweaks/Event.h"

namespace Kelmor_Game::Gameplay {

/// A breakable piece an archer wears (helmet, shield, armour): it absorbs non-lethal hits and
/// falls off when they are used up.
struct Wear {
    /// The piece's object.
    engine::Handle<engine::GameObject> mesh;
    /// Non-lethal hits it absorbs before it falls off.
    int health = 2;
    /// The piece's body: made switched off before the archer's first frame, switched on
    /// when the piece falls.
    engine::Handle<engine::Rigidbody> body;
    /// Raised when the piece falls off.
    Template::Tweaks::Event<> OnDestroy;
};

}  // namespace Kelmor_Game::Gameplay
