/*
 * Builds the interface effects by layering struck tones, brass, drums and short noise bursts on a
 * track at chosen start times. Small helpers add a tick or a coin to a track that the caller owns,
 * drawing from the caller's noise generator, so the order of calls decides which random values
 * each layer gets. Every function ends by finishing its track under the name by which SoundLibrary
 * looks it up.
 */
#include "engine/audio/detail/InterfaceSounds.h"

#include <array>
#include <cmath>

#include "engine/audio/detail/synth/Envelope.h"
#include "engine/audio/detail/synth/Filter.h"
#include "engine/audio/detail/synth/Instruments.h"
#include "engine/audio/detail/synth/Noise.h"
#include "engine/audio/detail/synth/Oscillator.h"
#include "engine/audio/detail/synth/Track.h"

namespace engine::detail {

using synth::AttackDecay;
using synth::Filter;
using synth::Noise;
using synth::Note;
using synth::Partial;
using synth::Pitch;
using synth::Track;

namespace {
constexpr float EffectPeak = 0.9f;

// Inharmonic partials of a small metal disc.
constexpr std::array<Partial, 4> Coin{
    {{1.0f, 1.0f, 0.25f}, {2.32f, 0.6f, 0.15f}, {4.25f, 0.35f, 0.09f}, {6.63f, 0.2f, 0.05f}}};
constexpr std::array<Partial, 4> Chime{
    {{1.0f, 1.0f, 0.35f}, {2.0f, 0.45f, 0.2f}, {3.0f, 0.25f, 0.12f}, {4.2f, 0.15f, 0.07f}}};
constexpr std::array<Partial, 3> Mallet{{{1.0f, 1.0f, 0.3f}, {3.0f, 0.3f, 0.08f}, {4.0f, 0.2f, 0.05f}}};

/// The tick of a hard thing meeting another: a few milliseconds of bright noise.
void Tick(Track& track, float start, float level, float cutoff, Noise& noise) {
    // The filter is local, so a tick starts without any ringing left from an earlier one.
    Filter bright(track.Rate());
    bright.Tune(cutoff, 0.8f);
    const int first = track.FrameAt(start);
    // Ten milliseconds leave room for several of the 2 ms decays, so the burst is faint before the
    // loop stops.
    for (int i = 0; i < track.FrameAt(0.01f); ++i) {
        track.Add(first + i,
                  level * bright.Process(noise.Next()).high * AttackDecay(track.TimeAt(i), 0.0003f, 0.002f));
    }
}

/// One coin landing: a ring and its tick.
void Clink(Track& track, float start, float level, float pan, Noise& noise) {
    // The tick shares the ring's start and scales with its level, so a quiet coin also lands
    // quietly. It also draws its noise before the ring's pitch is picked.
    Tick(track, start, level * 0.6f, 5000.0f, noise);
    synth::Struck(track, {start, 0.8f, noise.Range(2100.0f, 3000.0f), level, pan}, Coin);
}
}  // namespace

AudioClipRef VictorySound(float rate) {
    Track track(rate, 2.4f, false);
    Noise noise(0xfa7eu);
    // Three quick pick-up notes, a held fourth, then the full chord.
    for (float start : {0.0f, 0.13f, 0.26f}) synth::Brass(track, {start, 0.1f, Pitch(67), 0.5f, 0.0f});
    synth::Brass(track, {0.39f, 0.45f, Pitch(72), 0.55f, 0.0f});
    // A lower harmony under the held note, with the same start and length. Both end at 0.84 s,
    // just before the chord at 0.9 s.
    synth::Brass(track, {0.39f, 0.45f, Pitch(64), 0.3f, -0.4f});
    const std::array<std::pair<int, float>, 4> chord{{{72, -0.3f}, {76, 0.3f}, {79, -0.1f}, {84, 0.15f}}};
    // Brass, bass, the second drum and the cymbal all use 0.9 s, so a change to the chord's start
    // must be made in each. The chord ends at 1.95 s and leaves 0.45 s for the tail.
    for (const auto& [note, pan] : chord) synth::Brass(track, {0.9f, 1.05f, Pitch(note), 0.4f, pan});
    synth::Bass(track, {0.9f, 1.05f, Pitch(48), 0.35f});
    synth::Timpani(track, 0.39f, Pitch(43), 0.5f, noise);
    synth::Timpani(track, 0.9f, Pitch(36), 0.7f, noise);
    synth::Cymbal(track, 0.9f, 0.7f, 0.25f, noise);
    return track.Finish("victory", EffectPeak, false);
}

AudioClipRef CoinsSound(float rate) {
    Track track(rate, 0.9f, false);
    Noise noise(0xc017u);
    float start = 0.0f;
    for (int coin = 0; coin < 5; ++coin) {
        // Later coins are quieter: the divisor grows from 1 for the first to 2 for the fifth,
        // which halves its level.
        Clink(track, start, noise.Range(0.5f, 1.0f) / (1.0f + 0.25f * static_cast<float>(coin)),
              noise.Range(-0.5f, 0.5f), noise);
        // Uneven gaps of 50 to 110 ms keep the coins from sounding like a steady beat. The fifth
        // starts at 0.44 s at the latest.
        start += noise.Range(0.05f, 0.11f);
    }
    return track.Finish("coins", EffectPeak, false);
}

AudioClipRef BuySound(float rate) {
    Track track(rate, 0.8f, false);
    Noise noise(0xb011u);
    Clink(track, 0.0f, 0.5f, -0.3f, noise);
    Clink(track, 0.035f, 0.4f, 0.3f, noise);
    synth::Struck(track, {0.06f, 0.7f, Pitch(83), 0.8f, 0.0f}, Chime);
    // Five semitones above the first chime and 90 ms after it. This note ends at 0.8 s, exactly
    // the length of the track.
    synth::Struck(track, {0.15f, 0.65f, Pitch(88), 0.9f, 0.0f}, Chime);
    // The unit set down on the board.
    synth::Oscillator thunk(rate);
    for (int i = 0; i < track.FrameAt(0.15f); ++i) {
        const float t = track.TimeAt(i);
        // The pitch slides evenly from 150 Hz to 100 Hz over the loop's 0.15 s, with 125 Hz at the
        // middle.
        track.Add(i, 0.6f * thunk.Sine(150.0f - 50.0f * t / 0.15f) * AttackDecay(t, 0.002f, 0.04f));
    }
    return track.Finish("buy", EffectPeak, false);
}

AudioClipRef UpgradeSound(float rate) {
    Track track(rate, 1.0f, false);
    Noise noise(0x09adeu);
    const std::array<int, 4> arpeggio{72, 76, 79, 84};
    for (size_t i = 0; i < arpeggio.size(); ++i) {
        const float start = 0.07f * static_cast<float>(i);
        // Spreads the four notes from left to right: -0.4, -0.13, 0.14 and 0.41.
        const float pan = -0.4f + 0.27f * static_cast<float>(i);
        synth::Struck(track, {start, 0.8f, Pitch(arpeggio[i]), 0.6f, pan}, Mallet);
    }
    // The last note shimmers: a twin a hair sharp beats against it.
    synth::Struck(track, {0.21f, 0.8f, Pitch(84) * 1.004f, 0.35f, 0.3f}, Chime);
    Filter swish(rate);
    for (int i = 0; i < track.FrameAt(0.5f); ++i) {
        const float t = track.TimeAt(i);
        // The sweep is exponential, so it rises by equal musical steps: 500 at the start, 5000 at
        // 0.35 s and about 13400 at 0.5 s.
        swish.Tune(500.0f * std::pow(10.0f, t / 0.35f), 2.0f);
        track.Add(i, 0.5f * swish.Process(noise.Next()).band * synth::Bump(t, 0.25f, 0.1f));
    }
    for (int sparkle = 0; sparkle < 8; ++sparkle) {
        // Braced initialisers are evaluated from left to right, so the four random values are
        // drawn in a fixed order.
        const Note note{noise.Range(0.25f, 0.75f), 0.3f, noise.Range(3000.0f, 6000.0f),
                        noise.Range(0.08f, 0.2f), noise.Range(-0.8f, 0.8f)};
        const std::array<Partial, 1> glint{{{1.0f, 1.0f, 0.04f}}};
        synth::Struck(track, note, glint);
    }
    return track.Finish("upgrade", EffectPeak, false);
}

AudioClipRef ChooseSquareSound(float rate) {
    Track track(rate, 0.16f, false);
    Noise noise(0x5e1u);
    synth::Oscillator block(rate), overtone(rate);
    for (int i = 0; i < track.Frames(); ++i) {
        const float t = track.TimeAt(i);
        // Starts at 760 Hz and settles at 700 Hz within a few milliseconds; the small drop reads
        // as a knock instead of a beep.
        const float frequency = 700.0f + 60.0f * std::exp(-t / 0.004f);
        const float tone = block.Sine(frequency) * AttackDecay(t, 0.001f, 0.035f) +
                           0.25f * overtone.Sine(frequency * 3.9f) * AttackDecay(t, 0.0005f, 0.01f);
        track.Add(i, tone);
    }
    Tick(track, 0.0f, 0.3f, 3000.0f, noise);
    return track.Finish("chooseSquare", EffectPeak, true);
}

AudioClipRef ButtonClickSound(float rate) {
    Track track(rate, 0.07f, false);
    Noise noise(0xc11cu);
    // Press, then the softer snap of the key coming back.
    for (const auto& [start, level] : {std::pair{0.0f, 1.0f}, std::pair{0.028f, 0.45f}}) {
        // Each snap has its own filter and runs to the end of the track, so the ring of the press
        // carries on beneath the return.
        Filter spring(rate);
        spring.Tune(2000.0f, 8.0f);
        const int first = track.FrameAt(start);
        for (int i = 0; i + first < track.Frames(); ++i) {
            // Time counts from the start of this snap, not of the track, so the second one at 28
            // ms gets a full attack.
            const float t = track.TimeAt(i);
            // The same burst is heard directly and also sets the spring ringing, so click and ring
            // line up.
            const float hit = noise.Next() * AttackDecay(t, 0.0002f, 0.0015f);
            track.Add(first + i, level * (hit * 0.6f + spring.Process(hit).band * 2.0f));
        }
    }
    return track.Finish("buttonClick", EffectPeak, true);
}

}  // namespace engine::detail
