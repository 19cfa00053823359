/*
 * Tests the mixer by playing constant signals and measuring the captured output. A source feeds a
 * group, the group feeds the master, and the volume parameters set the level of each in decibels.
 * Because the input is constant, a change in the output can come just from gain. The remaining
 * tests cover reading and limiting the parameters, the fade after a change, and the decibel
 * conversions themselves.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::AudioSource;
using engine::AudioSystem;

namespace {

// Clips made at the output rate need no resampling, so one clip sample becomes one output frame.
constexpr int Rate = AudioSystem::OutputFrequency;

struct LevelCase {
    const char* label;
    const char* group;  // where the source feeds; "" for no group
    float volume;
    std::vector<std::pair<std::string, float>> parameters;
    // Linear factor on the full level, with the source's own volume included.
    double expectedGain;
};

class AudioMixerTest : public ::testing::Test {
protected:
    /// Sum of the output of 1000 frames of 0.5 played through `group` after the parameters are set.
    double PlayThrough(const LevelCase& c) {
        // At full gain each frame puts 0.5 into both output channels, so 1000 frames sum to 1000
        // and the result is simply 1000 times the gain.
        auto clip = engine::AudioClip::Create("level", 1000, 1, Rate);
        clip->SetData(std::vector<float>(1000, 0.5f));
        auto& source = engine::GameObject::Create("speaker").AddComponent<AudioSource>();
        // Keeps the source silent until Play, so that the capture holds the clip exactly once.
        source.playOnAwake = false;
        source.SetClip(clip);
        source.volume = c.volume;
        source.outputAudioMixerGroup = *c.group ? audio.Mixer().FindGroup(c.group) : nullptr;
        for (const auto& [name, decibels] : c.parameters) EXPECT_TRUE(audio.Mixer().SetFloat(name, decibels));
        // Started before Play, so the first frames are part of the sum.
        audio.StartCapture(Rate);
        source.Play();
        // The steps must last long enough for all 1000 frames to come out, or the sum falls short.
        app.Step(3);
        const auto out = audio.Captured();
        return std::accumulate(out.begin(), out.end(), 0.0);
    }

    // Constructed before the reference below is fetched, because members are initialised in the
    // order of declaration.
    engine::TestApp app;
    AudioSystem& audio = AudioSystem::Get();
};

// Decibels turn into a factor by 10^(dB / 20), so -6.0206 gives 0.5. Levels in a chain multiply:
// master and Fx at -6.0206 each give 0.25. At -80 the output must be exactly silent, not merely a
// ten-thousandth.
TEST_F(AudioMixerTest, GroupsAndExposedVolumesAttenuateInDecibels) {
    const LevelCase cases[] = {
        {"unrouted, full volume", "", 1.0f, {}, 1.0},
        {"source volume is linear", "Fx", 0.5f, {}, 0.5},
        {"-6.02 dB halves", "Fx", 1.0f, {{"FxVolume", -6.0206f}}, 0.5},
        {"-20 dB is a tenth", "Music", 1.0f, {{"MusicVolume", -20.0f}}, 0.1},
        {"+6 dB doubles", "Music", 0.25f, {{"MusicVolume", 6.0206f}}, 0.5},
        {"-80 dB is silence", "Fx", 1.0f, {{"FxVolume", -80.0f}}, 0.0},
        {"master and group multiply", "Fx", 1.0f, {{"MasterVolume", -6.0206f}, {"FxVolume", -6.0206f}}, 0.25},
        {"another group's volume does not reach Fx", "Fx", 1.0f, {{"MusicVolume", -80.0f}}, 1.0},
        {"master reaches unrouted sources", "", 1.0f, {{"MasterVolume", -20.0f}}, 0.1},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The mixer lives for the whole test, so levels set by one row would otherwise still apply
        // to the next.
        for (const char* name : {"MasterVolume", "MusicVolume", "FxVolume"}) audio.Mixer().ClearFloat(name);
        EXPECT_NEAR(PlayThrough(c), 1000.0 * c.expectedGain, 1e-2);
    }
}

TEST_F(AudioMixerTest, ExposedParametersReadBackClampAndReset) {
    engine::AudioMixer& mixer = audio.Mixer();
    // Starts at a value other than the expected 0, which proves that GetFloat writes it.
    float decibels = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", decibels));
    EXPECT_EQ(decibels, 0.0f);
    mixer.SetFloat("MusicVolume", -12.5f);
    mixer.GetFloat("MusicVolume", decibels);
    EXPECT_EQ(decibels, -12.5f);
    EXPECT_EQ(mixer.FindGroup("Music")->VolumeDecibels(), -12.5f) << "the parameter is the group's level";

    // Levels out of range are limited when stored, so the limit is what reads back, not the number
    // passed in.
    mixer.SetFloat("FxVolume", -300.0f);
    mixer.GetFloat("FxVolume", decibels);
    EXPECT_EQ(decibels, engine::SilenceDecibels);
    mixer.SetFloat("FxVolume", 90.0f);
    mixer.GetFloat("FxVolume", decibels);
    EXPECT_EQ(decibels, engine::MaxDecibels);

    ASSERT_TRUE(mixer.ClearFloat("MusicVolume"));
    mixer.GetFloat("MusicVolume", decibels);
    EXPECT_EQ(decibels, 0.0f);

    engine::LogCapture log;
    // Misspelt on purpose. The call fails and the log lists the valid names, so the caller can
    // find the right one.
    EXPECT_FALSE(mixer.SetFloat("MusicVolum", -3.0f));
    EXPECT_FALSE(mixer.GetFloat("Volume", decibels));
    EXPECT_EQ(decibels, 0.0f) << "an unknown name leaves the value alone";
    EXPECT_TRUE(log.Contains("exposed are: MasterVolume, MusicVolume, FxVolume"));
}

TEST_F(AudioMixerTest, VolumeChangeWhilePlayingGlidesOverOneBlock) {
    auto clip = engine::AudioClip::Create("long", Rate, 1, Rate);
    clip->SetData(std::vector<float>(static_cast<size_t>(Rate), 0.5f));
    auto& source = engine::GameObject::Create("speaker").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.outputAudioMixerGroup = audio.Mixer().FindGroup("Music");
    source.Play();
    // Brings the source to full level first; the change has to meet a sound already playing.
    app.Step();
    audio.Mixer().SetFloat("MusicVolume", engine::SilenceDecibels);
    audio.StartCapture(Rate);
    app.Step();
    const auto out = audio.Captured();
    // Output is interleaved stereo, so a stride of two compares left samples with left samples.
    // ASSERT stops at the first rise instead of reporting thousands of frames.
    for (size_t i = 2; i < out.size(); i += 2) ASSERT_LE(out[i], out[i - 2]) << "no jump up, frame " << i / 2;
    EXPECT_GT(out[0], 0.49f) << "the fade starts from the old level";
    // The index is the left sample of the block's last frame.
    EXPECT_EQ(out[AudioSystem::BlockFrames * 2 - 2], 0.0f) << "and reaches the new one within a block";
}

TEST(DecibelsTest, ConvertBothWays) {
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {20.0f, 10.0f}};
    for (const auto& [decibels, gain] : cases) {
        EXPECT_NEAR(engine::DecibelsToGain(decibels), gain, 1e-4f) << decibels << " dB";
        EXPECT_NEAR(engine::GainToDecibels(gain), decibels, 1e-3f) << "gain " << gain;
    }
    // The bottom of the scale is treated as true silence. In the other direction a gain of 0 has
    // no finite logarithm, so it must map to the floor value.
    EXPECT_EQ(engine::DecibelsToGain(-80.0f), 0.0f);
    EXPECT_EQ(engine::GainToDecibels(0.0f), engine::SilenceDecibels);
}

}  // namespace
