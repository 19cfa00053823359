#include "game/Audio/VolumeLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace Audio::VolumeLevel {

// Gain is the level squared: 20 * log10(level^2).
constexpr float DecibelsPerDecade = 40.0f;

float ToDecibels(float level) {
    if (level <= 0.0f) return engine::SilenceDecibels;
    return std::clamp(DecibelsPerDecade * std::log10(std::min(level, 1.0f)), engine::SilenceDecibels, 0.0f);
}

float ToLevel(float decibels) {
    if (decibels <= engine::SilenceDecibels) return 0.0f;
    return std::pow(10.0f, std::min(decibels, 0.0f) / DecibelsPerDecade);
}

float Stored(Template::Scriptable::AbstractSavesDataObject& store, Template::Scriptable::Prefs key) {
    const auto decibels = static_cast<float>(store.GetPref(key).AsInt());
    return std::clamp(decibels, engine::SilenceDecibels, 0.0f);
}

void Store(Template::Scriptable::AbstractSavesDataObject& store, Template::Scriptable::Prefs key,
           float level) {
    store.SetPref(key, static_cast<int>(std::lround(ToDecibels(level))));
}

}  // namespace Audio::VolumeLevel
