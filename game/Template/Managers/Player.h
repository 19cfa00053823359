#pragma once
#include "engine/core/Component.h"

namespace Template::Managers {

/// Marks the player's object.
class Player : public engine::Component {};

}  // namespace Template::Managers
