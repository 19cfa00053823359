#include "engine/audio/detail/CombatSounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/synth/Envelope.h"
#include "engine/audio/detail/synth/Filter.h"
#include "engine/audio/detail/synth/Noise.h"
#include "engine/audio/detail/synth/Oscillator.h"
#include "engine/audio/detail/synth/PluckedString.h"
#include "engine/audio/detail/synth/Track.h"

namespace engine::detail {

using synth::AttackDecay;
using synth::Filter;
using synth::Noise;
using synth::Oscillator;
using synth::Track;

namespace {
constexpr float EffectPeak = 0.9f;
}

AudioClipRef BowDrawSound(float rate) {
    constexpr float Seconds = 1.1f;
    Track track(rate, Seconds, false);
    Noise noise(0xb0d7u);
    Filter wood(rate), body(rate), rub(rate);
    float untilCreak = 0.0f;
    for (int i = 0; i < track.Frames(); ++i) {
        const float t = track.TimeAt(i);
        // Runs from 0 to 1 over the clip and drives the creak rate, pitch and loudness together.
        // The power below 1 makes it rise early: halfway through it is already about 0.57.
        const float tension = std::pow(t / Seconds, 0.8f);
        // Stick-slip: the limbs and string let go in tiny jerks, quicker as the pull grows.
        float impulse = 0.0f;
        // Counts down in seconds, one frame at a time. It starts at zero, so the first frame
        // already creaks.
        untilCreak -= 1.0f / rate;
        if (untilCreak <= 0.0f) {
            impulse = (0.3f + 0.7f * tension) * noise.Range(0.6f, 1.0f);
            // Before the random stretch of 0.7 to 1.3, the gap between creaks shrinks from 1/22 s
            // (about 45 ms) at no tension to 1/117 s (about 8.5 ms) at full tension.
            untilCreak = 1.0f / (22.0f + 95.0f * tension) * noise.Range(0.7f, 1.3f);
        }
        // The filters are retuned every frame because the tension moves: this one climbs from 320
        // to 700.
        wood.Tune(320.0f + 380.0f * tension, 12.0f);
        body.Tune(900.0f + 700.0f * tension, 8.0f);
        rub.Tune(600.0f + 1500.0f * tension, 0.7f);
        // A little steady noise under the impulses keeps the two resonant filters sounding between
        // creaks.
        const float grain = impulse + noise.Next() * 0.02f;
        const float creak = wood.Process(grain).band * 0.7f + body.Process(grain).band * 0.4f;
        const float stretch = rub.Process(noise.Next()).low * (0.04f + 0.1f * tension);
        // Fades in over 40 ms and out over the last 60 ms, so neither end starts or stops with a
        // click. At 0.02 s the factor is 0.5.
        const float shape = std::min(t / 0.04f, 1.0f) * std::min((Seconds - t) / 0.06f, 1.0f);
        track.Add(i, (creak + stretch) * shape);
    }
    return track.Finish("bowDraw", EffectPeak, true);
}

AudioClipRef BowShotSound(float rate) {
    Track track(rate, 0.7f, false);
    Noise noise(0x5407u);
    synth::PluckedString string(rate, 128.0f, 0.7f, 0.5f, noise);
    Filter air(rate), slap(rate);
    slap.Tune(2500.0f, 1.5f);
    for (int i = 0; i < track.Frames(); ++i) {
        const float t = track.TimeAt(i);
        // The extra decay damps the string to about 37% after 0.18 s and to about 2% by the end of
        // the clip.
        const float twang = string.Next() * std::exp(-t / 0.18f);
        // The arrow leaves: a band of air sweeping down as it flies off.
        air.Tune(2600.0f * std::exp(-t / 0.25f) + 450.0f, 1.5f);
        const float whoosh = air.Process(noise.Next()).band * AttackDecay(t, 0.015f, 0.15f);
        // Takes its own noise sample instead of sharing the one used for the whoosh, so the two
        // layers are not copies of each other.
        const float click = slap.Process(noise.Next()).band * AttackDecay(t, 0.0005f, 0.006f);
        track.Add(i, twang * 0.8f + whoosh * 0.9f + click * 0.5f);
    }
    return track.Finish("bowShot", EffectPeak, true);
}

AudioClipRef ArrowHitSound(float rate) {
    Track track(rate, 0.4f, false);
    Noise noise(0x417u);
    Oscillator body(rate);
    Filter dull(rate), knock(rate), knockHigh(rate);
    dull.Tune(1200.0f, 0.7f);
    knock.Tune(240.0f, 6.0f);
    knockHigh.Tune(520.0f, 5.0f);
    for (int i = 0; i < track.Frames(); ++i) {
        const float t = track.TimeAt(i);
        // The pitch drops from 115 Hz towards 55 Hz, and is about 77 Hz after 25 ms, which gives
        // the thud its weight.
        const float thud = body.Sine(55.0f + 60.0f * std::exp(-t / 0.025f)) * AttackDecay(t, 0.002f, 0.07f);
        // One short burst feeds all three filters, so crack and knock start on the same instant.
        // The narrow ones ring on after the burst has faded, and that ringing is the wood.
        const float hit = noise.Next() * AttackDecay(t, 0.0005f, 0.012f);
        const float crack = dull.Process(hit).low * 1.5f;
        const float wood = knock.Process(hit).band * 2.5f + knockHigh.Process(hit).band * 1.2f;
        track.Add(i, thud + crack + wood);
    }
    return track.Finish("arrowHit", EffectPeak, true);
}

AudioClipRef BloodSplashSound(float rate) {
    Track track(rate, 0.6f, false);
    Noise noise(0xb100du);
    Oscillator thump(rate);
    Filter squelch(rate);
    for (int i = 0; i < track.Frames(); ++i) {
        const float t = track.TimeAt(i);
        // The wet burst opens and closes quickly, like a mouthful of water.
        squelch.Tune(400.0f + 1300.0f * synth::Bump(t, 0.035f, 0.03f) + 250.0f * std::exp(-t / 0.1f), 3.0f);
        const float wet = squelch.Process(noise.Next()).band * AttackDecay(t, 0.004f, 0.12f) * 1.6f;
        const float low = thump.Sine(80.0f) * AttackDecay(t, 0.002f, 0.05f) * 0.6f;
        track.Add(i, wet + low);
    }
    // Drops falling back: each a short chirp rising in pitch, as drops do.
    for (int drop = 0; drop < 9; ++drop) {
        // Each value is drawn in its own statement, which fixes the order of the draws. The latest
        // start, 0.48 s, plus the 50 ms chirp ends at 0.53 s, inside the 0.6 s track.
        const float start = noise.Range(0.05f, 0.48f);
        const float from = noise.Range(500.0f, 900.0f);
        const float level = noise.Range(0.12f, 0.3f);
        // A new oscillator per drop keeps one chirp's phase from carrying over into the next.
        Oscillator chirp(rate);
        const int first = track.FrameAt(start);
        for (int i = 0; i < track.FrameAt(0.05f); ++i) {
            const float t = track.TimeAt(i);
            // Climbs to 2.2 times the starting pitch in 15 ms and then holds: a drop from 500 Hz
            // passes 800 Hz at 7.5 ms and stays at 1100 Hz.
            const float frequency = from * (1.0f + 1.2f * std::min(t / 0.015f, 1.0f));
            track.Add(first + i, level * chirp.Sine(frequency) * AttackDecay(t, 0.001f, 0.012f));
        }
    }
    return track.Finish("bloodSplash", EffectPeak, true);
}

AudioClipRef BowOverlapSound(float rate) {
    constexpr float Seconds = 0.45f;
    constexpr float Closest = 0.18f;
    Track track(rate, Seconds, false);
    Noise noise(0x0e7au);
    Filter rush(rate), whistle(rate);
    for (int i = 0; i < track.Frames(); ++i) {
        const float t = track.TimeAt(i);
        const float near = synth::Bump(t, Closest, 0.08f);
        // Pitch rises as it closes in and drops once it is past.
        const float cutoff = t < Closest ? 900.0f + 1700.0f * near : 700.0f + 1900.0f * near;
        rush.Tune(cutoff, 2.5f);
        whistle.Tune(cutoff * 1.5f, 10.0f);
        const float air = rush.Process(noise.Next()).band + 0.4f * whistle.Process(noise.Next()).band;
        // Centred as it passes closest, then off to the other side.
        const float pan = std::clamp((t - Closest) / 0.12f, -1.0f, 1.0f) * 0.8f;
        track.Add(i, air * near, pan);
    }
    return track.Finish("bowOverlap", EffectPeak, false);
}

AudioClipRef BombBlastSound(float rate) {
    Track track(rate, 1.6f, false);
    Noise noise(0xb0a5u);
    Oscillator boom(rate);
    Filter crack(rate), roar(rate), rumble(rate);
    crack.Tune(3000.0f, 0.8f);
    rumble.Tune(90.0f, 0.7f);
    for (int i = 0; i < track.Frames(); ++i) {
        const float t = track.TimeAt(i);
        const float hiss = noise.Next();
        const float snap = crack.Process(hiss).band * AttackDecay(t, 0.0005f, 0.02f) * 1.4f;
        // The fireball: a pressure wave that sinks in pitch as it spreads.
        const float wave = boom.Sine(38.0f + 90.0f * std::exp(-t / 0.08f)) * AttackDecay(t, 0.003f, 0.35f);
        roar.Tune(250.0f + 1800.0f * std::exp(-t / 0.12f), 0.9f);
        const float blast = roar.Process(hiss).low * AttackDecay(t, 0.002f, 0.3f) * 1.8f;
        const float debris = rumble.Process(hiss).low * AttackDecay(t, 0.05f, 0.6f) * 2.5f;
        track.Add(i, snap + wave * 1.1f + blast + debris);
    }
    return track.Finish("bombBlast", EffectPeak, true);
}

}  // namespace engine::detail
