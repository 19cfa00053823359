#pragma once
#include "engine/core/Math.h"

// The crews' colours on the battle's marks, the same blue and red as their clothes.
namespace Kelmor_Game::UI::TeamColours {

/// The player's crew.
inline constexpr engine::Color Player{0.23f, 0.47f, 0.95f, 1.0f};
/// The enemy crew.
inline constexpr engine::Color Enemy{0.88f, 0.2f, 0.17f, 1.0f};

}  // namespace Kelmor_Game::UI::TeamColours
