#pragma once

namespace engine {

/// Levels at or below this many decibels are silence.
inline constexpr float SilenceDecibels = -80.0f;
/// The loudest level a mixer accepts, in decibels.
inline constexpr float MaxDecibels = 20.0f;

/// The linear gain of a level in decibels (0 dB is 1; SilenceDecibels and below are 0).
float DecibelsToGain(float decibels);
/// The level in decibels of a linear gain (0 and below give SilenceDecibels).
float GainToDecibels(float gain);

}  // namespace engine
