#pragma once
#include "engine/core/Component.h"

namespace Template::Managers {

/// Marks where the player is placed in a level.
class SpawnPoint : public engine::Component {};

}  // namespace Template::Managers
