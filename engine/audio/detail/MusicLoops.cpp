/*
 * Composes two four-bar music loops by placing notes and drum hits on a looping track. Each loop
 * walks a table of chords, one per bar, and derives pads, bass and plucked patterns from it, with
 * times counted in beats and turned into seconds by the tempo. Drums and plucks share one seeded
 * noise generator, so adding or moving such a call changes the noise of those after it. The
 * track's length must stay a whole number of bars, or the rhythm would stumble where the loop
 * restarts.
 */
#include "engine/audio/detail/MusicLoops.h"

#include <array>

#include "engine/audio/detail/synth/Instruments.h"
#include "engine/audio/detail/synth/Noise.h"
#include "engine/audio/detail/synth/Track.h"

namespace engine::detail {

using synth::Note;
using synth::Pitch;
using synth::Track;

namespace {
constexpr float MusicPeak = 0.8f;
constexpr int Bars = 4;
constexpr int BeatsPerBar = 4;

/// A chord as semitones: root (bass register) and three chord tones.
struct Chord {
    int root;
    std::array<int, 3> tones;
};

// Lays down one bar of drums: kick on beats 0 and 2, snare on 1 and 3, and hats on every half
// beat, softer off the beat. With fill set, a drum run is added over the last beat.
void DrumBar(Track& track, float barStart, float beat, bool fill, synth::Noise& noise) {
    for (int b = 0; b < BeatsPerBar; ++b) {
        const float at = barStart + beat * static_cast<float>(b);
        if (b % 2 == 0) synth::Kick(track, at, 0.9f);
        if (b % 2 == 1) synth::Snare(track, at, 0.55f, noise);
        for (int half = 0; half < 2; ++half) {
            synth::HiHat(track, at + beat * 0.5f * static_cast<float>(half), half == 0 ? 0.25f : 0.15f, 0.35f,
                         0.03f, noise);
        }
    }
    // An extra, softer kick half a beat before the bar ends leads into the next one. With a beat
    // of 0.5 s it falls 1.75 s into the bar.
    synth::Kick(track, barStart + beat * 3.5f, 0.7f);
    if (!fill) return;
    // A tom run into the next lap (the loop start), wrapped round by the track.
    for (int hit = 0; hit < 4; ++hit) {
        // Four hits a quarter beat apart, from beat 3 to 3.75, stepping down three semitones each
        // time: 50, 47, 44, 41.
        synth::Timpani(track, barStart + beat * (3.0f + 0.25f * static_cast<float>(hit)), Pitch(50 - hit * 3),
                       0.35f, noise);
    }
}
}  // namespace

AudioClipRef BattleMusicLoop(float rate) {
    constexpr float Beat = 0.5f;
    constexpr float Bar = Beat * BeatsPerBar;
    Track track(rate, Bar * Bars, true);
    synth::Noise noise(0xba77u);
    // Am, F, C, G: minor and restless.
    const std::array<Chord, Bars> chords{
        {{45, {69, 72, 76}}, {41, {69, 72, 77}}, {48, {67, 72, 76}}, {43, {67, 71, 74}}}};
    // An ostinato over the chord tones in sixteenths.
    const std::array<int, 8> pattern{0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < Bars; ++bar) {
        const float start = Bar * static_cast<float>(bar);
        const Chord& chord = chords[static_cast<size_t>(bar)];
        // The fill is played in the last bar, where it leads back to the start of the loop.
        DrumBar(track, start, Beat, bar == Bars - 1, noise);
        for (int tone = 0; tone < 3; ++tone) {
            // The pads sit an octave below the plucked tones and stop 0.1 s before the bar ends,
            // so two chords do not blur together.
            synth::Pad(track, {start, Bar - 0.1f, Pitch(chord.tones[static_cast<size_t>(tone)] - 12), 0.08f});
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The fourth and eighth notes of the bar jump up an octave. With root 45 the bass
            // plays 33, 33, 33, 45 and then repeats.
            const int octave = eighth % 4 == 3 ? 12 : 0;
            synth::Bass(track, {start + Beat * 0.5f * static_cast<float>(eighth), Beat * 0.4f,
                                Pitch(chord.root - 12 + octave), 0.35f});
        }
        for (int step = 0; step < 16; ++step) {
            // The eight-step pattern runs twice per bar. Its entries index the chord's three
            // tones, so they must stay between 0 and 2.
            const int tone = chord.tones[static_cast<size_t>(pattern[static_cast<size_t>(step % 8)])];
            const float pan = step % 2 == 0 ? -0.4f : 0.4f;
            synth::Pluck(track,
                         {start + Beat * 0.25f * static_cast<float>(step), 0.22f, Pitch(tone), 0.22f, pan},
                         0.6f, noise);
        }
    }
    return track.Finish("battleMusic", MusicPeak, false);
}

AudioClipRef MenuMusicLoop(float rate) {
    // 90 beats a minute make a beat of about 0.667 s and a bar of about 2.667 s.
    constexpr float Beat = 60.0f / 90.0f;
    constexpr float Bar = Beat * BeatsPerBar;
    Track track(rate, Bar * Bars, true);
    synth::Noise noise(0x3e4u);
    // C, Am, F, G: warm and settled.
    const std::array<Chord, Bars> chords{
        {{48, {64, 67, 72}}, {45, {64, 69, 72}}, {41, {65, 69, 72}}, {43, {62, 67, 71}}}};
    const std::array<int, 8> arpeggio{0, 1, 2, 1, 0, 2, 1, 0};
    // A few bell notes on top, one phrase over the four bars.
    const std::array<std::pair<float, int>, 8> melody{
        {{0.0f, 76}, {2.0f, 79}, {4.0f, 76}, {6.0f, 72}, {8.0f, 77}, {10.0f, 76}, {12.0f, 74}, {14.0f, 71}}};
    const std::array<synth::Partial, 3> bell{{{1.0f, 1.0f, 0.6f}, {2.0f, 0.3f, 0.3f}, {3.01f, 0.15f, 0.15f}}};
    for (int bar = 0; bar < Bars; ++bar) {
        const float start = Bar * static_cast<float>(bar);
        const Chord& chord = chords[static_cast<size_t>(bar)];
        for (int tone = 0; tone < 3; ++tone) {
            synth::Pad(track, {start, Bar - 0.1f, Pitch(chord.tones[static_cast<size_t>(tone)] - 12), 0.09f});
        }
        synth::Bass(track, {start, Beat * 1.8f, Pitch(chord.root - 12), 0.3f});
        // Root - 5 is seven semitones above root - 12, so the second half of the bar moves to the
        // fifth: for root 48, 36 and then 43.
        synth::Bass(track, {start + Beat * 2.0f, Beat * 1.8f, Pitch(chord.root - 5), 0.25f});
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int tone = chord.tones[static_cast<size_t>(arpeggio[static_cast<size_t>(eighth)])];
            const float at = start + Beat * 0.5f * static_cast<float>(eighth);
            synth::Pluck(track, {at, Beat * 0.9f, Pitch(tone), 0.2f, eighth % 2 == 0 ? -0.3f : 0.3f}, 0.45f,
                         noise);
            // Here the hats are louder off the beat, the reverse of DrumBar, and much quieter
            // overall.
            synth::HiHat(track, at, eighth % 2 == 0 ? 0.05f : 0.08f, 0.5f, 0.05f, noise);
        }
    }
    // The melody is placed outside the bar loop because its beats count across all four bars.
    for (const auto& [beat, note] : melody) {
        synth::Struck(track, {beat * Beat, Beat * 2.0f, Pitch(note), 0.3f, 0.1f}, bell);
    }
    return track.Finish("menuMusic", MusicPeak, false);
}

}  // namespace engine::detail
