#pragma once
#include "engine/ui/SpriteId.h"

namespace Scenes::Figures {

/// The game's icons in the engine's sprite sheet, at the numbers the engine leaves free.
/// The numbers never change: texts write them, "<sprite=15>" is the coin.
struct GameSprite {
    static constexpr engine::SpriteId Key{4};
    static constexpr engine::SpriteId Chest{5};
    static constexpr engine::SpriteId Lock{6};
    static constexpr engine::SpriteId Star{7};
    static constexpr engine::SpriteId Arrow{8};
    static constexpr engine::SpriteId Bomb{9};
    static constexpr engine::SpriteId Skull{10};
    static constexpr engine::SpriteId Helmet{11};
    static constexpr engine::SpriteId Hand{12};  // pointing hand for tutorials
    static constexpr engine::SpriteId Crosshair{13};
    static constexpr engine::SpriteId Coin{15};
    static constexpr engine::SpriteId Sound{16};
    static constexpr engine::SpriteId Vibration{17};
    static constexpr engine::SpriteId Language{18};  // globe

    /// Draws the icons into the shared sprite sheet; done when the game registers its scenes.
    static void Register();
};

}  // namespace Scenes::Figures
