#pragma once
#include <span>

#include "engine/audio/detail/synth/Noise.h"
#include "engine/audio/detail/synth/Track.h"

namespace engine::detail::synth {

/// One note for an instrument: when (seconds), how long, how high, how loud, where.
struct Note {
    float start;
    float length;
    float frequency;
    float level;
    float pan = 0.0f;
};

/// One partial of a struck tone: its frequency as a multiple of the note's, its level
/// and how fast it dies (seconds to fall to about a third).
struct Partial {
    float ratio;
    float level;
    float decay;
};

/// Frequency of a note counted in semitones, 69 being A at 440 Hz.
float Pitch(int semitone);

/// A bass drum: a sine that drops in pitch, with a soft click on top.
void Kick(Track& track, float start, float level);
/// A snare: a short tone and a burst of bright noise.
void Snare(Track& track, float start, float level, Noise& noise);
/// A closed hi-hat (or a shaker when `length` is longer).
void HiHat(Track& track, float start, float level, float pan, float length, Noise& noise);
/// A low tom or timpani: a deep sine glide with a felt thump.
void Timpani(Track& track, float start, float frequency, float level, Noise& noise);
/// A cymbal swell: bright noise that blooms and fades.
void Cymbal(Track& track, float start, float length, float level, Noise& noise);
/// A plucked string note.
void Pluck(Track& track, const Note& note, float brightness, Noise& noise);
/// A soft sustained chord voice: detuned saws through a gentle low-pass, spread in stereo.
void Pad(Track& track, const Note& note);
/// A round bass note: a saw under a low-pass that closes after the attack.
void Bass(Track& track, const Note& note);
/// A brass note: saws whose filter opens with the attack, with a late vibrato.
void Brass(Track& track, const Note& note);
/// A struck tone built from partials (bells, coins, mallets).
void Struck(Track& track, const Note& note, std::span<const Partial> partials);

}  // namespace engine::detail::synth
