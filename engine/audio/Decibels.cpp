/*
 * Converts between decibels and linear amplitude gain at 20 dB per factor of ten, so MaxDecibels
 * is a gain of 10.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    if (decibels <= SilenceDecibels) return 0.0f;
    return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float GainToDecibels(float gain) {
    // The logarithm has no finite value at zero or below, so those gains are answered before it is
    // taken.
    if (gain <= 0.0f) return SilenceDecibels;
    return std::clamp(20.0f * std::log10(gain), SilenceDecibels, MaxDecibels);
}

}  // namespace engine
