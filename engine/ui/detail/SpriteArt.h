#pragma once
#include "engine/ui/SpriteId.h"
#include "engine/ui/detail/IconPainter.h"

namespace engine::detail {

/// Draws the sprite `id` into the painter's cell.
void DrawSprite(SpriteId id, IconPainter& painter);

}  // namespace engine::detail
