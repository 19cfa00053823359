#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"
#include "game/Audio/AudioContent.h"
#include "game/Audio/SoundsObject.h"
#include "game/Audio/VolumeLevel.h"
#include "game/Audio/audioManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

using Audio::audioManager;
using Audio::AudioUnit;
using Audio::FxType;
using Template::Scriptable::Prefs;

namespace {

/// A clip of `seconds` at the mixing rate.
engine::AudioClipRef Clip(const char* name, float seconds) {
    // The length is cut to whole samples; at a rate of 48000, half a second would be 24000.
    return engine::AudioClip::Create(name, static_cast<int>(seconds * engine::AudioSystem::OutputFrequency),
                                     1, engine::AudioSystem::OutputFrequency);
}

class AudioManagerTest : public ::testing::Test {
protected:
    // The clip lengths and limits matter to the tests: arrowHit has the low limit of 2, while
    // bowShot's 10 is above the pool sizes used, so with shots the pool fills first.
    AudioManagerTest() {
        sounds->arrowHit = {{Clip("hit", 0.5f), 0.8f}};
        sounds->arrowHitMaxCount = 2;
        sounds->bowShot = {{Clip("shot", 0.5f), 1.0f}};
        sounds->bowShotMaxCount = 10;
        sounds->buttonClick = {{Clip("click", 0.05f), 1.0f}};
        sounds->buttonClickMaxCount = 10;
        sounds->musicUnit = {{Clip("track", 0.1f), 0.5f}};
        sounds->bowLoad = {{Clip("draw", 0.3f), 0.7f}};
    }

    // The object stays inactive until the fields are set, because the pool and the limits are
    // built from them when it is switched on.
    audioManager& Start(int sources) {
        engine::GameObject& object = engine::GameObject::Create("Audio");
        object.SetActive(false);
        auto& manager = object.AddComponent<audioManager>();
        manager.audioSourceCount = sources;
        manager.soundSettings = sounds;
        manager.saves = store;
        object.SetActive(true);
        return manager;
    }
    // Reads the mixer's master volume; the starting value of 0 is full volume, not silence.
    float MasterDecibels() {
        float decibels = 0.0f;
        engine::AudioSystem::Get().Mixer().GetFloat("MasterVolume", decibels);
        return decibels;
    }

    // Declared first, so the app is running before the clips and the store are made and is the
    // last of the three to go.
    engine::TestApp app;
    std::shared_ptr<Audio::soundSO> sounds = std::make_shared<Audio::soundSO>();
    std::shared_ptr<Template::Scriptable::SavesDataObjectJson> store =
        std::make_shared<Template::Scriptable::SavesDataObjectJson>();
};

// The effect sources come first, then the music and bow sources, all switched off until they play.
// The limit of each kind is taken from the sound settings.
TEST_F(AudioManagerTest, PoolIsBuiltOnceAsInactiveChildren) {
    audioManager& manager = Start(3);
    std::vector<std::string> names;
    for (engine::Transform* child : manager.GetTransform().Children()) {
        names.push_back(child->GetGameObject().Name());
        EXPECT_FALSE(child->GetGameObject().ActiveSelf()) << child->GetGameObject().Name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"FX 0", "FX 1", "FX 2", "MUSIC", "BOW"}));
    EXPECT_EQ(manager.fxCountLimits[static_cast<size_t>(FxType::arrowHit)], 2);
    EXPECT_EQ(audioManager::Instance(), &manager);
}

TEST_F(AudioManagerTest, SecondManagerOfASceneRemovesItself) {
    audioManager& first = Start(1);
    // A handle rather than a reference, because the object is destroyed during the next step and
    // the handle then reads as empty.
    const engine::Handle<engine::GameObject> second = &Start(1).GetGameObject();
    app.Step();
    EXPECT_TRUE(second.Empty()) << "the second manager's object is gone";
    EXPECT_EQ(audioManager::Instance(), &first);
    EXPECT_EQ(first.audioPool.size(), 1u);
}

// With two sources the third shot is neither queued nor given a source that is playing, and it
// must not be counted either.
TEST_F(AudioManagerTest, FullPoolDropsTheSound) {
    audioManager& manager = Start(2);
    manager.PlayFxAudio(FxType::bowShot);
    manager.PlayFxAudio(FxType::bowShot);
    manager.PlayFxAudio(FxType::bowShot);
    EXPECT_EQ(manager.BusySources(), 2);
    EXPECT_EQ(manager.fxCurCount[static_cast<size_t>(FxType::bowShot)], 2);
}

// Three hits against a limit of 2 leave two playing. Two shots then bring the busy sources to 4 of
// 4, which works only if the refused hit gave back the source it was offered.
TEST_F(AudioManagerTest, KindAtItsLimitIsDroppedButLeavesItsSourceFree) {
    audioManager& manager = Start(4);
    for (int i = 0; i < 3; ++i) manager.PlayFxAudio(FxType::arrowHit);
    EXPECT_EQ(manager.fxCurCount[static_cast<size_t>(FxType::arrowHit)], 2);
    EXPECT_EQ(manager.BusySources(), 2);
    manager.PlayFxAudio(FxType::bowShot);
    manager.PlayFxAudio(FxType::bowShot);
    EXPECT_EQ(manager.BusySources(), 4) << "the dropped hit kept no source";
}

TEST_F(AudioManagerTest, SourcesAndCountsComeBackWhenTheClipHasPlayed) {
    audioManager& manager = Start(2);
    manager.PlayFxAudio(FxType::buttonClick);
    manager.PlayFxAudio(FxType::arrowHit);
    // The click lasts 0.05 s, at most 0.056 s at the lowest pitch.
    app.StepSeconds(0.1f);
    EXPECT_EQ(manager.BusySources(), 1);
    EXPECT_EQ(manager.fxCurCount[static_cast<size_t>(FxType::buttonClick)], 0);
    // The hit lasts 0.5 s, at most 0.556 s at a pitch of 0.9, and 0.6 s have passed by now.
    app.StepSeconds(0.5f);
    EXPECT_EQ(manager.BusySources(), 0);
    EXPECT_EQ(manager.fxCurCount[static_cast<size_t>(FxType::arrowHit)], 0);
    // A source returned to the pool also lets go of its clip.
    for (const auto& source : manager.audioPool) EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(AudioManagerTest, PitchVariesWithinATenthAndTheVolumeIsTheUnits) {
    audioManager& manager = Start(8);
    for (int i = 0; i < 8; ++i) manager.PlayFxAudio(FxType::bowShot);
    // Both start outside the allowed range, so the first source replaces them.
    float lowest = 2.0f, highest = 0.0f;
    for (const auto& source : manager.audioPool) {
        lowest = std::min(lowest, source->pitch);
        highest = std::max(highest, source->pitch);
        EXPECT_FLOAT_EQ(source->volume, 1.0f);
    }
    EXPECT_GE(lowest, 0.9f);
    EXPECT_LE(highest, 1.1f);
    // Eight equal pitches would mean that the variation is not applied.
    EXPECT_NE(lowest, highest);
}

TEST_F(AudioManagerTest, MusicGoesOnWithANewTrackAndStops) {
    audioManager& manager = Start(1);
    manager.ActivatePlayingMusic(true);
    engine::AudioSource& music = *manager.musicSource;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    // A play position lower than in the frame before means that a track has started again. Five
    // tracks of 0.1 s fit into the 0.5 s, and asking for three restarts leaves room for frames
    // lost between them.
    int restarts = 0;
    int lastPosition = music.TimeSamples();
    for (int frame = 0; frame < 25; ++frame) {  // 0.5 s: several 0.1 s tracks
        app.Step();
        restarts += music.TimeSamples() < lastPosition ? 1 : 0;
        lastPosition = music.TimeSamples();
        // The music object must stay active from one track to the next, not only while a clip
        // plays.
        EXPECT_TRUE(music.GetGameObject().ActiveSelf()) << "frame " << frame;
    }
    EXPECT_GE(restarts, 3);
    manager.ActivatePlayingMusic(false);
    app.StepSeconds(0.2f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.GetGameObject().ActiveSelf());
}

TEST_F(AudioManagerTest, ATrackThatCannotPlayEndsTheMusicInsteadOfStartingTheNextForever) {
    engine::LogCapture log;  // misuses on purpose
    sounds->musicUnit = {{nullptr, 0.5f}};
    audioManager& manager = Start(1);
    manager.ActivatePlayingMusic(true);
    app.Step();
    EXPECT_FALSE(manager.musicSource->IsPlaying());
    EXPECT_FALSE(manager.musicSource->GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.MisuseReported("AudioSource"));
}

TEST_F(AudioManagerTest, BowSoundPlaysOnceOrStopsWhenReleased) {
    audioManager& manager = Start(1);
    engine::AudioSource& bow = *manager.bowLoadSource;
    manager.ActivateBowLoad(true);
    EXPECT_TRUE(bow.IsPlaying());
    // Longer than the 0.3 s clip, so a looping draw sound would still be playing here.
    app.StepSeconds(0.5f);
    EXPECT_FALSE(bow.GetGameObject().ActiveSelf()) << "the draw plays to its end once";
    // The second draw is released after one frame, well before its end, and must stop at once
    // without another step.
    manager.ActivateBowLoad(true);
    app.Step();
    manager.ActivateBowLoad(false);
    EXPECT_FALSE(bow.IsPlaying());
    EXPECT_FALSE(bow.GetGameObject().ActiveSelf());
}

// No manager is created here, so the static call has nothing to play through and must start no
// source.
TEST_F(AudioManagerTest, StaticPlayWithoutAManagerIsSkipped) {
    audioManager::PlayFxAudioStatic(FxType::arrowHit);
    EXPECT_EQ(engine::AudioSystem::Get().PlayingSources(), 0);
}

TEST_F(AudioManagerTest, SoundSwitchSilencesEverythingAndIsKeptAcrossRuns) {
    store->SetPref(Prefs::IsSoundOff, true);
    // Writes the switch to disk, so the store created next can only know it from the file.
    store->Save();
    store = std::make_shared<Template::Scriptable::SavesDataObjectJson>();  // the next run reads the file
    audioManager& manager = Start(1);
    EXPECT_LE(MasterDecibels(), engine::SilenceDecibels);
    // Sounds played outside the pool ask the same store: with sound off no clip is handed out, and
    // the caller gets null.
    Audio::SoundsObject::Sound hit;
    hit.saves = store;
    hit.clips = {Clip("enemy", 0.1f)};
    EXPECT_EQ(hit.GetRandomClip(), nullptr);

    store->SetPref(Prefs::IsSoundOff, false);
    // The manager takes up the changed switch during a step, while the clip choice reads the store
    // when it is called.
    app.Step();
    EXPECT_FLOAT_EQ(MasterDecibels(), 0.0f);
    EXPECT_NE(hit.GetRandomClip(), nullptr);
    (void)manager;
}

// The values must reach the mixer unchanged, as decibels and not as a 0 to 1 volume.
TEST_F(AudioManagerTest, MixerVolumesAreSetInDecibels) {
    audioManager& manager = Start(1);
    manager.SetMusicVolume(-12.0f);
    manager.SetFxVolume(-6.0f);
    float music = 0.0f, fx = 0.0f;
    engine::AudioSystem::Get().Mixer().GetFloat("MusicVolume", music);
    engine::AudioSystem::Get().Mixer().GetFloat("FxVolume", fx);
    EXPECT_FLOAT_EQ(music, -12.0f);
    EXPECT_FLOAT_EQ(fx, -6.0f);
}

TEST_F(AudioManagerTest, StoredVolumesReachTheMixerWhenItWakesKeptWithinSilenceAndFull) {
    // Whole decibels as the options panel writes them, and values no panel writes.
    for (const auto& [stored, heard] : {std::pair{-24, -24.0f}, {0, 0.0f}, {15, 0.0f}, {-500, -80.0f}}) {
        SCOPED_TRACE(stored);
        store->SetPref(Prefs::MusicVolume, stored);
        store->SetPref(Prefs::FXVolume, stored);
        audioManager& manager = Start(1);
        app.Step();
        float music = 1.0f, fx = 1.0f;
        engine::AudioSystem::Get().Mixer().GetFloat("MusicVolume", music);
        engine::AudioSystem::Get().Mixer().GetFloat("FxVolume", fx);
        EXPECT_FLOAT_EQ(music, heard);
        EXPECT_FLOAT_EQ(fx, heard);
        engine::Destroy(manager.GetGameObject());
        app.Step();
    }
}

TEST(VolumeLevelTest, ASliderLevelAndItsDecibelsConvertBothWays) {
    for (const auto& [level, decibels] :
         {std::pair{1.0f, 0.0f}, {0.5f, -12.041f}, {0.1f, -40.0f}, {0.0f, -80.0f}}) {
        SCOPED_TRACE(level);
        EXPECT_NEAR(Audio::VolumeLevel::ToDecibels(level), decibels, 1e-3f);
        EXPECT_NEAR(Audio::VolumeLevel::ToLevel(decibels), level, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Audio::VolumeLevel::ToDecibels(2.0f), 0.0f) << "never louder than full";
}

// Check returns a list of what is wrong with the shipped sounds, so empty means that nothing was
// found.
TEST(AudioContentTest, ShippedSoundSettingsAreComplete) {
    EXPECT_TRUE(Audio::AudioContent::Check().empty());
}

}  // namespace
