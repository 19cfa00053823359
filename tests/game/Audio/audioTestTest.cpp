/*
 * Presses the keys that audioTest listens to and checks what audioManager plays in answer. Both
 * tests build the audio object in code, let it start over two steps, then send virtual key events
 * with a step after each one so that the components see it. The parameterised suite covers the
 * one-shot effects by counting sounds, and the last test covers the held bow sound and the music
 * volume.
 */
#include <gtest/gtest.h>

#include "engine/input/VirtualInput.h"
#include "engine/testing/TestApp.h"
#include "game/Audio/audioManager.h"
#include "game/Audio/audioTest.h"

using Audio::FxType;
using engine::KeyCode;

namespace {

// `sounds` is the number expected both in the manager's counter for `type` and among its busy
// sources, so a sound that is counted but not played, or played but not counted, fails the test.
struct KeyCase {
    KeyCode key;
    FxType type;
    int sounds;
};

class DeveloperKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DeveloperKeys, PlayTheirEffect) {
    engine::TestApp app;
    auto sounds = std::make_shared<Audio::soundSO>();
    // 48000 samples at 48000 Hz last one second, so the sound should still be playing when it is
    // counted two steps after the key goes down.
    const auto clip = engine::AudioClip::Create("long", 48000, 1, 48000);
    sounds->arrowHit = sounds->bowOverlap = sounds->bowShot = sounds->bloodSplash = sounds->victory =
        sounds->getCoins = sounds->buySoldier = sounds->upgradeSoldier = sounds->chooseSquare =
            sounds->buttonClick = {{clip, 1.0f}};
    sounds->bloodSplashMaxCount = 3;  // D asks for four
    sounds->arrowHitMaxCount = sounds->bowOverlapMaxCount = sounds->bowShotMaxCount =
        sounds->victoryMaxCount = sounds->getCoinsMaxCount = sounds->buySoldierMaxCount =
            sounds->upgradeSoldierMaxCount = sounds->chooseSquareMaxCount = sounds->buttonClickMaxCount = 5;
    engine::GameObject& object = engine::GameObject::Create("Audio");
    // The object stays inactive until the source count and the settings are in place, so the
    // manager does not wake without them.
    object.SetActive(false);
    auto& manager = object.AddComponent<Audio::audioManager>();
    // Eight sources are more than the largest expected count of three, so for D it is the effect's
    // own limit that shows, not a lack of sources.
    manager.audioSourceCount = 8;
    manager.soundSettings = sounds;
    object.SetActive(true);
    object.AddComponent<Audio::audioTest>();
    app.Step(2);

    engine::VirtualInput::KeyDown(GetParam().key);
    app.Step();
    engine::VirtualInput::KeyUp(GetParam().key);
    app.Step();
    EXPECT_EQ(manager.fxCurCount[static_cast<size_t>(GetParam().type)], GetParam().sounds);
    EXPECT_EQ(manager.BusySources(), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DeveloperKeys,
    ::testing::Values(KeyCase{KeyCode::H, FxType::arrowHit, 1}, KeyCase{KeyCode::S, FxType::bowShot, 1},
                      KeyCase{KeyCode::D, FxType::bloodSplash, 3}, KeyCase{KeyCode::F, FxType::bowOverlap, 1},
                      KeyCase{KeyCode::Q, FxType::victory, 1}, KeyCase{KeyCode::W, FxType::getCoins, 1},
                      KeyCase{KeyCode::E, FxType::buySoldier, 1},
                      KeyCase{KeyCode::R, FxType::upgradeSoldier, 1},
                      KeyCase{KeyCode::T, FxType::chooseSquare, 1},
                      KeyCase{KeyCode::Y, FxType::buttonClick, 1}));

TEST(DeveloperKeysTest, SpaceDrawsTheBowWhileHeldAndArrowsChangeTheMusicVolume) {
    engine::TestApp app;
    auto sounds = std::make_shared<Audio::soundSO>();
    sounds->bowLoad = {{engine::AudioClip::Create("draw", 48000, 1, 48000), 1.0f}};
    engine::GameObject& object = engine::GameObject::Create("Audio");
    object.SetActive(false);
    auto& manager = object.AddComponent<Audio::audioManager>();
    manager.soundSettings = sounds;
    object.SetActive(true);
    auto& tester = object.AddComponent<Audio::audioTest>();
    app.Step(2);

    engine::VirtualInput::KeyDown(KeyCode::Space);
    app.Step();
    EXPECT_TRUE(manager.bowLoadSource->IsPlaying());
    engine::VirtualInput::KeyUp(KeyCode::Space);
    app.Step();
    // Releasing the key has to switch off the source's whole object, which is more than stopping
    // its clip.
    EXPECT_FALSE(manager.bowLoadSource->GetGameObject().ActiveSelf());

    // Each key is released and stepped before the next one, so the second DownArrow counts as a
    // new press. Two presses down and one up leave one net step down.
    for (KeyCode key : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::UpArrow}) {
        engine::VirtualInput::KeyDown(key);
        app.Step();
        engine::VirtualInput::KeyUp(key);
        app.Step();
    }
    float music = 0.0f;
    manager.myMixer->GetFloat("MusicVolume", music);
    EXPECT_FLOAT_EQ(tester.muzVolume, -0.5f);
    EXPECT_FLOAT_EQ(music, -0.5f);
}

}  // namespace
