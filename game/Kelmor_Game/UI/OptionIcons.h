#pragma once
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteId.h"

namespace Kelmor_Game::UI {

/// Icons of the options panel: the "switched off" look of a sheet icon is the icon
/// crossed by a red slash, drawn once on first use.
class OptionIcons {
public:
    /// The sheet's icon as it is.
    static const engine::Sprite& On(engine::SpriteId icon);
    /// The icon crossed out.
    static const engine::Sprite& Off(engine::SpriteId icon);
};

}  // namespace Kelmor_Game::UI
