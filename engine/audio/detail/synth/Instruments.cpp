#include "engine/audio/detail/synth/Instruments.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/synth/Envelope.h"
#include "engine/audio/detail/synth/Filter.h"
#include "engine/audio/detail/synth/Oscillator.h"
#include "engine/audio/detail/synth/PluckedString.h"

namespace engine::detail::synth {

namespace {
/// Calls `sample(t)` for each frame of `seconds` from `start` and adds the result.
template <class Sample>
void Render(Track& track, float start, float seconds, float pan, Sample&& sample) {
    const int first = track.FrameAt(start);
    const int count = static_cast<int>(seconds * track.Rate());
    const Track::Panning panning = Track::Pan(pan);
    for (int i = 0; i < count; ++i)
        track.Add(first + i, sample(static_cast<float>(i) / track.Rate()), panning);
}
}  // namespace

// Twelve semitones double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float Pitch(int semitone) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitone - 69) / 12.0f);
}

void Kick(Track& track, float start, float level) {
    Oscillator body(track.Rate());
    Render(track, start, 0.45f, 0.0f, [&](float t) {
        // The pitch falls from 155 Hz towards 45 Hz with a 30 ms time constant, well before the
        // body has died away.
        const float frequency = 45.0f + 110.0f * std::exp(-t / 0.03f);
        const float click = std::exp(-t / 0.003f) * 0.3f;
        return level * (body.Sine(frequency) * AttackDecay(t, 0.002f, 0.16f) + click);
    });
}

void Snare(Track& track, float start, float level, Noise& noise) {
    Oscillator tone(track.Rate());
    Filter bright(track.Rate());
    bright.Tune(4500.0f, 0.8f);
    Render(track, start, 0.3f, 0.05f, [&](float t) {
        // The tone fades faster than the noise (0.05 s against 0.08 s), so the rattle forms the
        // tail.
        const float body = tone.Sine(185.0f + 40.0f * std::exp(-t / 0.02f)) * AttackDecay(t, 0.001f, 0.05f);
        const float rattle = bright.Process(noise.Next()).band * AttackDecay(t, 0.001f, 0.08f) * 2.0f;
        return level * (body * 0.6f + rattle);
    });
}

void HiHat(Track& track, float start, float level, float pan, float length, Noise& noise) {
    Filter metal(track.Rate());
    metal.Tune(8000.0f, 1.2f);
    // Six decay times leave about 0.25% of the level, so little is lost when rendering stops.
    Render(track, start, length * 6.0f, pan, [&](float t) {
        return level * metal.Process(noise.Next()).high * AttackDecay(t, 0.001f, length);
    });
}

void Timpani(Track& track, float start, float frequency, float level, Noise& noise) {
    Oscillator body(track.Rate());
    Oscillator overtone(track.Rate());
    Filter felt(track.Rate());
    felt.Tune(300.0f, 0.7f);
    Render(track, start, 1.2f, 0.0f, [&](float t) {
        // The note starts 8% sharp and settles: 100 Hz begins at 108 Hz.
        const float glide = frequency * (1.0f + 0.08f * std::exp(-t / 0.04f));
        const float ring = body.Sine(glide) + 0.35f * overtone.Sine(glide * 1.5f) * std::exp(-t / 0.15f);
        const float thump = felt.Process(noise.Next()).low * std::exp(-t / 0.02f) * 2.0f;
        return level * (ring * AttackDecay(t, 0.003f, 0.35f) + thump);
    });
}

void Cymbal(Track& track, float start, float length, float level, Noise& noise) {
    Filter sizzle(track.Rate());
    sizzle.Tune(6500.0f, 0.7f);
    // A separate generator with a fixed seed adds a second noise layer without drawing more values
    // from the shared one.
    Noise spread(0x51u);
    // After four decay times about 2% of the level is left.
    Render(track, start, length * 4.0f, 0.0f, [&](float t) {
        return level * sizzle.Process(noise.Next() + 0.3f * spread.Next()).high *
               AttackDecay(t, 0.01f, length);
    });
}

void Pluck(Track& track, const Note& note, float brightness, Noise& noise) {
    PluckedString string(track.Rate(), note.frequency, brightness, note.length * 2.0f, noise);
    // The hold and release add up to the rendered span, so the note reaches zero as rendering
    // stops: a length of 0.5 s holds until 0.9 s and is silent at 1.0 s. The zero decay is never
    // divided by, since its branch cannot be reached.
    Render(track, note.start, note.length * 2.0f, note.pan, [&](float t) {
        return note.level * string.Next() *
               Adsr(t, 0.001f, 0.0f, 1.0f, note.length * 1.8f, 0.2f * note.length);
    });
}

void Pad(Track& track, const Note& note) {
    Oscillator low(track.Rate(), 0.0f);
    Oscillator high(track.Rate(), 0.37f);
    Filter soft(track.Rate());
    soft.Tune(note.frequency * 3.0f, 0.6f);
    Filter softRight(track.Rate());
    softRight.Tune(note.frequency * 3.0f, 0.6f);
    const float release = 0.4f;
    // The two detuned voices go to opposite sides, so the chord sounds wide.
    const int first = track.FrameAt(note.start);
    const int count = static_cast<int>((note.length + release) * track.Rate());
    const Track::Panning leftSide = Track::Pan(-0.6f);
    const Track::Panning rightSide = Track::Pan(0.6f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / track.Rate();
        const float envelope = note.level * Adsr(t, 0.25f, 0.3f, 0.8f, note.length, release);
        track.Add(first + i, soft.Process(low.Saw(note.frequency * 0.997f)).low * envelope, leftSide);
        track.Add(first + i, softRight.Process(high.Saw(note.frequency * 1.003f)).low * envelope, rightSide);
    }
}

void Bass(Track& track, const Note& note) {
    Oscillator saw(track.Rate());
    Oscillator sub(track.Rate());
    Filter round(track.Rate());
    Render(track, note.start, note.length + 0.08f, note.pan, [&](float t) {
        // Retuned on every sample: the cutoff slides from 8 times the note's frequency down
        // towards 2 times.
        round.Tune(note.frequency * (2.0f + 6.0f * std::exp(-t / 0.06f)), 1.1f);
        const float tone = round.Process(saw.Saw(note.frequency)).low + 0.5f * sub.Sine(note.frequency);
        return note.level * tone * Adsr(t, 0.005f, 0.1f, 0.7f, note.length, 0.08f);
    });
}

void Brass(Track& track, const Note& note) {
    Oscillator one(track.Rate(), 0.0f);
    Oscillator two(track.Rate(), 0.5f);
    Oscillator wobble(track.Rate());
    Filter lips(track.Rate());
    const float release = 0.12f;
    Render(track, note.start, note.length + release, note.pan, [&](float t) {
        const float swell = Adsr(t, 0.04f, 0.15f, 0.75f, note.length, release);
        // Vibrato is absent for the first 0.15 s, then grows to its full 0.4% depth at 0.4 s.
        const float vibrato =
            1.0f + 0.004f * wobble.Sine(5.5f) * std::min(std::max(t - 0.15f, 0.0f) * 4.0f, 1.0f);
        const float frequency = note.frequency * vibrato;
        // The envelope drives brightness as well as loudness: the cutoff runs from 1.2 times the
        // note's frequency up to 8.2 times at the peak.
        lips.Tune(note.frequency * (1.2f + 7.0f * swell), 0.9f);
        const float raw = one.Saw(frequency) + 0.7f * two.Saw(frequency * 1.004f);
        return note.level * lips.Process(raw).low * swell;
    });
}

void Struck(Track& track, const Note& note, std::span<const Partial> partials) {
    float longest = 0.0f;
    for (const Partial& p : partials) longest = std::max(longest, p.decay);
    const float span = std::min(note.length, longest * 7.0f);
    const int first = track.FrameAt(note.start);
    const int count = static_cast<int>(span * track.Rate());
    const Track::Panning panning = Track::Pan(note.pan);
    for (const Partial& p : partials) {
        Oscillator tone(track.Rate(), p.ratio * 0.13f);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / track.Rate();
            const float fade = std::min(1.0f, (span - t) / 0.01f);  // no click if the note is cut
            track.Add(first + i,
                      note.level * p.level * tone.Sine(note.frequency * p.ratio) *
                          AttackDecay(t, 0.0015f, p.decay) * fade,
                      panning);
        }
    }
}

}  // namespace engine::detail::synth
