#pragma once
#include <optional>
#include <string_view>

#include "engine/ui/SpriteId.h"

// The game's icons in the engine's sprite sheet, at the numbers the engine leaves free.
// The numbers never change: texts write them, "<sprite=15>" is the coin.
namespace Kelmor_Game::UI::GameSprite {

inline constexpr engine::SpriteId Key{4};
inline constexpr engine::SpriteId Chest{5};
inline constexpr engine::SpriteId Lock{6};
inline constexpr engine::SpriteId Star{7};
inline constexpr engine::SpriteId Arrow{8};
inline constexpr engine::SpriteId Bomb{9};
inline constexpr engine::SpriteId Skull{10};
inline constexpr engine::SpriteId Helmet{11};
inline constexpr engine::SpriteId Hand{12};  // pointing hand for tutorials
inline constexpr engine::SpriteId Crosshair{13};
inline constexpr engine::SpriteId Coin{15};
inline constexpr engine::SpriteId Sound{16};
inline constexpr engine::SpriteId Vibration{17};
inline constexpr engine::SpriteId Language{18};  // globe
inline constexpr engine::SpriteId Tower{24};     // a bastion skin
inline constexpr engine::SpriteId OpenChest{25};

/// Draws the icons into the shared sprite sheet; done when the game registers its scenes.
void Register();
/// The icon a data file names ("Bomb", "Star", ...); nullopt for a name that is none of them.
std::optional<engine::SpriteId> Find(std::string_view name);

}  // namespace Kelmor_Game::UI::GameSprite
