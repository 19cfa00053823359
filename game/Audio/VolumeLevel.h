#pragma once
// The player's volume settings: a level 0..1 on a slider, heard as decibels in the mixer and
// stored as whole decibels, so a fresh store (0) means full volume.
#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace Audio::VolumeLevel {

/// The mixer level of slider level `level`; the ear hears the square of the gain as even steps.
float ToDecibels(float level);
/// The slider level of a mixer level.
float ToLevel(float decibels);
/// The stored decibels of a preference (MusicVolume, FXVolume), kept to silence..0 dB.
float Stored(Template::Scriptable::AbstractSavesDataObject& store, Template::Scriptable::Prefs key);
/// Stores slider level `level` under `key` as whole decibels.
void Store(Template::Scriptable::AbstractSavesDataObject& store, Template::Scriptable::Prefs key,
           float level);

}  // namespace Audio::VolumeLevel
