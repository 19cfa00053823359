/*
 * Plays made-up clips through the audio engine and judges them by the samples it mixes. The
 * fixture starts a capture, a test sets up sources and calls Play, app.Step() moves time on by
 * 0.02 s and mixes that much output, and Captured() returns it as interleaved left and right
 * floats. Restart() begins a new capture, so that Sum() and SoundingFrames() cover just the steps
 * after it. Levels that are summed are kept low, since loud mixes are bent and would no longer add
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;

namespace {

constexpr int Rate = AudioSystem::OutputFrequency;
constexpr int FrameSamples = Rate / 50;  // one 0.02 s test frame of output

// A flat clip makes expected sums plain: value times frames, twice over when a mono clip is heard
// on both channels.
AudioClipRef Constant(float value, int frames, int frequency = Rate, int channels = 1) {
    auto clip = AudioClip::Create("constant", frames, channels, frequency);
    std::vector<float> data(static_cast<size_t>(frames * channels), value);
    clip->SetData(data);
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { audio.StartCapture(Rate * 4); }

    AudioSource& Source(AudioClipRef clip, const char* name = "speaker") {
        auto& source = GameObject::Create(name).AddComponent<AudioSource>();
        // Cleared so that a source sounds only after an explicit Play; a test that wants the
        // automatic start sets it again.
        source.playOnAwake = false;
        source.SetClip(std::move(clip));
        return source;
    }
    /// Sum of both channels of what was mixed since the capture started.
    double Sum() const {
        const auto out = audio.Captured();
        return std::accumulate(out.begin(), out.end(), 0.0);
    }
    /// Output frames carrying any sound.
    int SoundingFrames() const {
        const auto out = audio.Captured();
        int count = 0;
        // A frame counts once when either side is nonzero, so zero samples inside a clip are not
        // counted.
        for (size_t i = 0; i < out.size(); i += 2) count += (out[i] != 0.0f || out[i + 1] != 0.0f);
        return count;
    }
    void Restart() { audio.StartCapture(Rate * 4); }

    // Members are built in this order: the app comes up before AudioSystem::Get() is called, and
    // both are ready when the constructor body starts the capture.
    engine::TestApp app;
    AudioSystem& audio = AudioSystem::Get();
};

TEST_F(AudioSourceTest, KnownClipComesOutSampleForSample) {
    auto clip = AudioClip::Create("ramp", 1000, 1, Rate);
    std::vector<float> ramp(1000);
    // Rises from 0 to 0.4995, so a sample that is skipped, repeated or shifted shows up as a wrong
    // value.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * static_cast<float>(i) / 1000.0f;
    clip->SetData(ramp);
    AudioSource& source = Source(clip);
    EXPECT_FALSE(audio.Audible()) << "tests never reach a sound card";

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    app.Step(3);
    const auto out = audio.Captured();
    ASSERT_EQ(out.size(), static_cast<size_t>(FrameSamples * 3 * 2)) << "three frames of stereo output";
    for (size_t i = 0; i < ramp.size(); ++i) {
        ASSERT_FLOAT_EQ(out[i * 2], ramp[i]) << "left, frame " << i;
        ASSERT_FLOAT_EQ(out[i * 2 + 1], ramp[i]) << "a mono clip feeds both channels equally";
    }
    EXPECT_NEAR(Sum(), 2.0 * std::accumulate(ramp.begin(), ramp.end(), 0.0), 1e-3);
    EXPECT_EQ(SoundingFrames(), 999) << "the ramp's first sample is 0, nothing follows its end";
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 1000) << "an ended clip reads its length until played again";
    EXPECT_EQ(audio.PlayingSources(), 0);
}

TEST_F(AudioSourceTest, StereoClipKeepsItsSides) {
    auto clip = AudioClip::Create("sides", 100, 2, Rate);
    std::vector<float> data(200);
    for (size_t i = 0; i < 100; ++i) {
        data[i * 2] = 0.25f;
        data[i * 2 + 1] = -0.5f;
    }
    clip->SetData(data);
    Source(clip).Play();
    app.Step();
    const auto out = audio.Captured();
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    // Index 198 is the left side of frame 99, the clip's last; index 200 is the first sample after
    // its end.
    EXPECT_FLOAT_EQ(out[198], 0.25f);
    EXPECT_FLOAT_EQ(out[199], -0.5f);
    EXPECT_FLOAT_EQ(out[200], 0.0f);
}

TEST_F(AudioSourceTest, SourcesAddUpAndLoudPeaksStayInsideOne) {
    Source(Constant(0.25f, 500), "a").Play();
    Source(Constant(0.25f, 500), "b").Play();
    app.Step();
    // Two sources, two channels, 0.25 for 500 frames: 500 in all, so a mixed level of 0.5 is not
    // bent.
    EXPECT_NEAR(Sum(), 2 * 2 * 0.25 * 500, 1e-3);

    Restart();
    for (const char* name : {"c", "d", "e", "f"}) Source(Constant(0.9f, 500), name).Play();
    app.Step();
    const auto out = audio.Captured();
    EXPECT_GT(out[0], 0.8f);
    for (float sample : out) ASSERT_LE(std::abs(sample), 1.0f) << "3.6 of summed level is bent under 1";
}

// A 1000-sample clip lasts 1000 / (pitch * clipFrequency / Rate) output frames. For pitch 1.5 and
// a clip at 1.5 times the output rate the step is 2.25 samples: counting from 0, frame 444 reads
// position 999 and the next would be past the end, so 445 frames sound.
struct PitchCase {
    float pitch;
    int clipFrequency;
    int expectedFrames;
};

TEST_F(AudioSourceTest, PitchAndClipRateSetTheLength) {
    const PitchCase cases[] = {
        {1.0f, Rate, 1000},     {2.0f, Rate, 500},         {0.5f, Rate, 2000},
        {1.0f, Rate / 2, 2000}, {1.5f, Rate * 3 / 2, 445},
    };
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", clip at " << c.clipFrequency << " Hz");
        Restart();
        AudioSource& source = Source(Constant(0.5f, 1000, c.clipFrequency));
        source.pitch = c.pitch;
        source.Play();
        // Six steps must outlast the longest case, 2000 output frames, or IsPlaying would still be
        // true.
        app.Step(6);
        EXPECT_NEAR(SoundingFrames(), c.expectedFrames, 1);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.TimeSamples(), 1000) << "the position counts clip samples whatever the pitch";
        engine::Destroy(source.GetGameObject());
    }
}

TEST_F(AudioSourceTest, LoopingClipWrapsUntilLoopIsCleared) {
    AudioSource& source = Source(Constant(0.5f, 1000));
    source.loop = true;
    source.Play();
    app.Step(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(SoundingFrames(), FrameSamples * 3) << "no gap where the loop wraps";
    // The product comes before the remainder. At an output rate of 48000, for example, three steps
    // are 2880 frames: two full laps and position 880, which leaves 120 frames for the lap that
    // ends below.
    EXPECT_EQ(source.TimeSamples(), FrameSamples * 3 % 1000);

    source.loop = false;
    Restart();
    app.Step();
    EXPECT_EQ(SoundingFrames(), 1000 - FrameSamples * 3 % 1000) << "the lap under way plays to its end";
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    AudioSource& source = Source(Constant(0.5f, Rate));
    source.Play();
    app.Step();
    EXPECT_EQ(source.TimeSamples(), FrameSamples);
    EXPECT_NEAR(source.Time(), 0.02f, 1e-6f);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    Restart();
    app.Step(2);
    EXPECT_EQ(SoundingFrames(), 0);
    EXPECT_EQ(source.TimeSamples(), FrameSamples);

    source.UnPause();
    app.Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), FrameSamples * 2);

    source.SetTimeSamples(10000);
    app.Step();
    EXPECT_EQ(source.TimeSamples(), 10000 + FrameSamples) << "seeking while playing";

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
    // Stop rewound to 0, and a seek made while stopped is kept: half a second is Rate / 2 samples.
    source.SetTime(0.5f);
    source.Play();
    app.Step();
    EXPECT_EQ(source.TimeSamples(), Rate / 2 + FrameSamples)
        << "Play starts where the stopped source was set";
    source.Play();
    EXPECT_EQ(source.TimeSamples(), 0) << "Play on a playing source starts over";
}

TEST_F(AudioSourceTest, ActivationStopsAndPlayOnAwakeRestarts) {
    AudioSource& source = Source(Constant(0.5f, Rate));
    source.playOnAwake = true;
    source.Play();
    app.Step();
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);

    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "playOnAwake plays whenever the source comes alive";
    // Switching the component off and on also counts as coming alive, so the flag has to be
    // cleared first to show that nothing restarts.
    source.playOnAwake = false;
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_FALSE(source.IsPlaying());

    engine::LogCapture log;
    source.GetGameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("activate its object"));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& source = Source(Constant(0.5f, Rate));
    source.Play();
    app.Step();
    // The new clip is put in place but not started, hence the silence in the step that follows.
    source.SetClip(Constant(0.25f, 100));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
    Restart();
    app.Step();
    EXPECT_EQ(SoundingFrames(), 0);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndFollowTheSource) {
    AudioSource& source = Source(Constant(0.2f, 2000));
    source.Play();
    source.PlayOneShot(Constant(0.4f, 500), 0.5f);
    source.PlayOneShot(Constant(0.3f, 300), 1.0f);
    app.Step(3);
    // The volume argument scales a one-shot: 0.4 * 0.5 gives 0.2. Per channel the parts are 400,
    // 100 and 90, together 1180 for both.
    EXPECT_NEAR(Sum(), 2 * (0.2 * 2000 + 0.2 * 500 + 0.3 * 300), 1e-2);
    EXPECT_EQ(source.TimeSamples(), 2000) << "one-shots do not move the clip's position";

    AudioSource& quiet = Source(nullptr, "quiet");
    quiet.volume = 0.5f;
    quiet.PlayOneShot(Constant(0.5f, Rate));
    EXPECT_TRUE(quiet.IsPlaying()) << "a one-shot alone counts as playing";
    Restart();
    app.Step();
    EXPECT_NEAR(Sum(), 2 * 0.25 * FrameSamples, 1e-2) << "the source's volume scales its one-shots";

    quiet.Pause();
    Restart();
    app.Step();
    EXPECT_EQ(SoundingFrames(), 0);
    quiet.Stop();
    EXPECT_FALSE(quiet.IsPlaying());
    // UnPause must not bring back what Stop ended. The capture still runs from the restart above,
    // so it covers the paused step as well.
    quiet.UnPause();
    app.Step();
    EXPECT_EQ(SoundingFrames(), 0) << "Stop ends one-shots too";
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilentAtOnce) {
    AudioSource& source = Source(Constant(0.5f, Rate));
    source.loop = true;
    source.Play();
    source.PlayOneShot(Constant(0.5f, Rate));
    app.Step();
    // The loop and the long one-shot would not end by themselves here. Destruction waits for the
    // end of a step, so the capture restarts only after that step.
    engine::Destroy(source.GetGameObject());
    app.Step();
    EXPECT_EQ(audio.PlayingSources(), 0);
    Restart();
    app.Step();
    EXPECT_EQ(SoundingFrames(), 0);
}

TEST_F(AudioSourceTest, PlayWithoutAClipExplainsItself) {
    engine::LogCapture log;
    AudioSource& source = Source(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("SetClip"));
}

}  // namespace
