/*
 * Checks the built-in sounds by measuring their samples. Mono(), Rms() and LowShare() turn a clip
 * into a few numbers, which the tests hold against limits for length, peak, loudness, tone and
 * stereo movement. Further tests build the library a second time to compare it sample by sample,
 * look up an unknown name, and play one clip through the mixer to see that it arrives at the
 * expected level. That last one creates an app; the others ask the library directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "tests/engine/audio/WavFile.h"

using engine::AudioClip;
using engine::AudioClipRef;
using engine::SoundLibrary;

namespace {

constexpr float Rate = static_cast<float>(engine::AudioSystem::OutputFrequency);

/// Mono view of a clip: the average of its channels.
std::vector<float> Mono(const AudioClip& clip) {
    std::vector<float> out(static_cast<size_t>(clip.Samples()));
    for (int i = 0; i < clip.Samples(); ++i) {
        float sum = 0.0f;
        for (int c = 0; c < clip.Channels(); ++c) sum += clip.Sample(i, c);
        out[static_cast<size_t>(i)] = sum / static_cast<float>(clip.Channels());
    }
    return out;
}

// Root mean square over the samples from `from` up to but not including `to`, which must lie
// inside the vector. An empty range gives 0 because the divisor is at least 1.
double Rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(std::max<size_t>(to - from, 1)));
}

/// Share of the energy below `cutoff` hertz (a one-pole split, enough to tell a thud from a clink).
double LowShare(const std::vector<float>& samples, float cutoff) {
    // A higher cutoff gives a smaller `a`, so `low` follows the input faster and keeps more of the
    // energy. The two weights add up to 1, so a steady level settles at its own value. The samples
    // must not all be zero, since the result is divided by their total energy.
    const float a = std::exp(-2.0f * 3.14159265f * cutoff / Rate);
    float low = 0.0f;
    double lowEnergy = 0.0, total = 0.0;
    for (float s : samples) {
        low = low * a + s * (1.0f - a);
        lowEnergy += static_cast<double>(low) * low;
        total += static_cast<double>(s) * s;
    }
    return lowEnergy / total;
}

// Limits one sound has to meet. Both lengths are inclusive, and `loops` chooses between the seam
// checks and the ending check.
struct SoundCase {
    std::string_view name;
    float minSeconds;
    float maxSeconds;
    int channels;
    bool loops;
};

const SoundCase Sounds[] = {
    {SoundLibrary::BowDraw, 0.8f, 1.5f, 1, false},       {SoundLibrary::BowShot, 0.4f, 1.0f, 1, false},
    {SoundLibrary::ArrowHit, 0.2f, 0.6f, 1, false},      {SoundLibrary::BloodSplash, 0.3f, 0.8f, 1, false},
    {SoundLibrary::BowOverlap, 0.3f, 0.7f, 2, false},    {SoundLibrary::Victory, 1.5f, 3.0f, 2, false},
    {SoundLibrary::Coins, 0.4f, 1.2f, 2, false},         {SoundLibrary::Buy, 0.3f, 1.0f, 2, false},
    {SoundLibrary::Upgrade, 0.5f, 1.2f, 2, false},       {SoundLibrary::ChooseSquare, 0.08f, 0.25f, 1, false},
    {SoundLibrary::ButtonClick, 0.03f, 0.12f, 1, false}, {SoundLibrary::BattleMusic, 6.0f, 12.0f, 2, true},
    {SoundLibrary::MenuMusic, 6.0f, 12.0f, 2, true},
};

// Goes by the Sounds table, so a sound added to the library is checked here only once it has a row
// there.
TEST(SoundLibraryTest, EverySoundIsAudibleBoundedAndOfItsLength) {
    const char* wavFolder = std::getenv("TOLVENAR_WAV_DIR");  // set it to listen to the sounds
    for (const SoundCase& c : Sounds) {
        SCOPED_TRACE(std::string(c.name));
        const AudioClipRef clip = SoundLibrary::Get().Clip(c.name);
        ASSERT_TRUE(clip);
        if (wavFolder)
            enginetest::WriteWav(*clip, std::filesystem::path(wavFolder) / (clip->Name() + ".wav"));
        EXPECT_EQ(clip->Frequency(), engine::AudioSystem::OutputFrequency);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_GE(clip->Length(), c.minSeconds);
        EXPECT_LE(clip->Length(), c.maxSeconds);
        float peak = 0.0f;
        for (float s : clip->Data()) {
            // Tested before the peak is taken: std::max(peak, NaN) returns peak, so a NaN would
            // otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.5f) << "sounds are levelled to a common peak";
        const std::vector<float> mono = Mono(*clip);
        EXPECT_GT(Rms(mono, 0, mono.size()), 0.02) << "not silent, not a lone spike";
        if (c.loops) {
            // The seam must be no rougher than the music itself, and no quieter.
            float steepest = 0.0f;
            for (size_t i = 1; i < mono.size(); ++i)
                steepest = std::max(steepest, std::abs(mono[i] - mono[i - 1]));
            // When the clip loops, its last sample is followed by its first, so that jump is held
            // to the steepest one found inside the clip.
            EXPECT_LE(std::abs(mono.front() - mono.back()), steepest);
            // The first and last 0.05 s must each keep more than a fifth of the overall level, so
            // a fade to near silence at either end would fail.
            const size_t edge = static_cast<size_t>(Rate * 0.05f);
            const double whole = Rms(mono, 0, mono.size());
            EXPECT_GT(Rms(mono, 0, edge), 0.2 * whole);
            EXPECT_GT(Rms(mono, mono.size() - edge, mono.size()), 0.2 * whole);
        } else {
            EXPECT_LT(std::abs(mono.back()), 0.01f) << "a one-off ends at rest, no click";
        }
    }
}

TEST(SoundLibraryTest, SoundsHaveTheCharacterTheirNamesPromise) {
    const SoundLibrary& library = SoundLibrary::Get();
    const auto mono = [&](std::string_view name) { return Mono(*library.Clip(name)); };

    EXPECT_GT(LowShare(mono(SoundLibrary::ArrowHit), 300.0f), 0.5) << "a thud is mostly low";
    EXPECT_LT(LowShare(mono(SoundLibrary::Coins), 600.0f), 0.1) << "coins ring high";
    EXPECT_LT(LowShare(mono(SoundLibrary::ButtonClick), 1000.0f), 0.3) << "a click is bright";
    EXPECT_GT(LowShare(mono(SoundLibrary::BattleMusic), 300.0f),
              LowShare(mono(SoundLibrary::MenuMusic), 300.0f))
        << "battle music has the heavier drums and bass";

    const std::vector<float> draw = mono(SoundLibrary::BowDraw);
    const size_t third = draw.size() / 3;
    EXPECT_GT(Rms(draw, third * 2, draw.size()), 1.5 * Rms(draw, 0, third)) << "the creak grows with tension";

    const std::vector<float> shot = mono(SoundLibrary::BowShot);
    // The first 0.1 s is set against all the rest; the table's minimum of 0.4 s for this sound
    // means that rest is not empty.
    const size_t attack = static_cast<size_t>(Rate * 0.1f);
    EXPECT_GT(Rms(shot, 0, attack), 2.0 * Rms(shot, attack, shot.size())) << "a release is sudden";

    const AudioClip& pass = *library.Clip(SoundLibrary::BowOverlap);
    double earlyLeft = 0, earlyRight = 0, lateLeft = 0, lateRight = 0;
    for (int i = 0; i < pass.Samples(); ++i) {
        // Both sides are summed over the same frames, so the unequal split, two fifths against
        // three, does not sway the comparison.
        const bool early = i < pass.Samples() * 2 / 5;
        (early ? earlyLeft : lateLeft) += std::abs(pass.Sample(i, 0));
        (early ? earlyRight : lateRight) += std::abs(pass.Sample(i, 1));
    }
    EXPECT_GT(earlyLeft, earlyRight) << "the arrow comes from the left";
    EXPECT_GT(lateRight, lateLeft) << "and goes off to the right";
}

TEST(SoundLibraryTest, SynthesisIsRepeatable) {
    // Built apart from the shared instance at the same rate. Samples must match exactly, so
    // synthesis may not depend on anything that changes from one build to the next, such as a
    // freshly seeded random source.
    const SoundLibrary again(engine::AudioSystem::OutputFrequency);
    ASSERT_EQ(again.Clips().size(), SoundLibrary::Get().Clips().size());
    for (size_t i = 0; i < again.Clips().size(); ++i) {
        const auto& a = again.Clips()[i]->Data();
        const auto& b = SoundLibrary::Get().Clips()[i]->Data();
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << again.Clips()[i]->Name();
    }
}

TEST(SoundLibraryTest, UnknownNameListsTheKnownOnes) {
    engine::LogCapture log;
    // Lookup is case-sensitive: bowShot exists, while bowshot does not and gives nullptr.
    EXPECT_EQ(SoundLibrary::Get().Clip("bowshot"), nullptr);
    EXPECT_TRUE(log.Contains("bowDraw, bowShot, arrowHit"));
}

TEST(SoundLibraryTest, MixerOutputOfALibraryClipSumsToTheClip) {
    engine::TestApp app;
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    const AudioClipRef hit = SoundLibrary::Get().Clip(SoundLibrary::ArrowHit);
    auto& source = engine::GameObject::Create("hit").AddComponent<engine::AudioSource>();
    source.SetClip(hit);
    source.volume = 0.5f;  // stays under the output's soft knee, so the mix is exact
    audio.StartCapture(hit->Samples() + 48000);
    source.Play();
    app.StepSeconds(hit->Length() + 0.1f);
    EXPECT_FALSE(source.IsPlaying());
    const auto out = audio.Captured();
    double left = 0.0, right = 0.0;
    for (size_t i = 0; i < out.size(); i += 2) {
        left += out[i];
        right += out[i + 1];
    }
    // The clip is mono, so Data() holds one value per frame and each output channel gets that sum
    // times the volume.
    const double expected = 0.5 * std::accumulate(hit->Data().begin(), hit->Data().end(), 0.0);
    EXPECT_NEAR(left, expected, 1e-3);
    EXPECT_NEAR(right, expected, 1e-3);
}

}  // namespace
