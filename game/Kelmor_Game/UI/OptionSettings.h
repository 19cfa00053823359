#pragma once
// The player's display and comfort settings as the options panel stores them, read with safe
// defaults: a fresh store (every key zero) gives 60 frames a second, normal text, full shake
// and right-handed buttons.

namespace Kelmor_Game::UI::OptionSettings {

/// The stored text sizes.
inline constexpr int TextNormal = 0;
inline constexpr int TextLarge = 1;
/// How much larger the large text size draws every caption.
inline constexpr float LargeTextScale = 1.2f;
/// The frame-rate caps on offer.
inline constexpr int LowFrameRate = 30;
inline constexpr int FullFrameRate = 60;

/// The frame-rate cap: LowFrameRate when chosen, otherwise FullFrameRate.
int FrameRate();
/// True when camera shakes should be much weaker.
bool ReduceShake();
/// True when the side, ammo and buy buttons sit on the other side.
bool LeftHanded();
/// TextLarge when chosen, otherwise TextNormal.
int TextSize();
/// The scale of every caption for the stored text size.
float TextScale();

}  // namespace Kelmor_Game::UI::OptionSettings
