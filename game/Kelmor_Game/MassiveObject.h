#pragma once
#include "engine/core/Component.h"

namespace Kelmor_Game {

/// Marks a heavy object with a rigid body: falling on an enemy archer, it crushes him.
class MassiveObject : public engine::Component {};

}  // namespace Kelmor_Game
