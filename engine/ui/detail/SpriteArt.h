#pragma once
#include "engine/ui/SpriteSheet.h"

namespace engine::detail {

/// The engine's own art for sprite `id`, or nullptr for a number left to the game.
SpriteSheet::Painter EngineArt(SpriteId id);

}  // namespace engine::detail
