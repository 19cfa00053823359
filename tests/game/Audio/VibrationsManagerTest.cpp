/*
 * Sends two haptic requests a set time apart and counts the taps that reach a logging motor.
 * Requests go through a static call that finds the current manager, which applies the rate limit
 * and the saved switch before it taps.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "game/Audio/LoggedHaptics.h"
#include "game/Audio/VibrationsManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

using Audio::VibrationsManager;

namespace {

// The two gaps lie on either side of the rate limit: at 0.03 s the second request is dropped, at
// 0.06 s it goes through.
struct TapCase {
    const char* name;
    float gap;  // game seconds between the two requests
    bool switchedOff;
    int taps;
};

class Haptic : public ::testing::TestWithParam<TapCase> {};

TEST_P(Haptic, TapsAreRateLimitedAndSwitchable) {
    engine::TestApp app;
    // Short frames let a gap of 0.03 s pass in about three steps, so the two gaps stay clearly
    // apart.
    app.frameSeconds = 0.01f;
    auto store = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    store->SetPref(Template::Scriptable::Prefs::VibrationsIsOff, GetParam().switchedOff);
    auto motor = std::make_shared<Audio::LoggedHaptics>();
    engine::GameObject& object = engine::GameObject::Create("Vibrations");
    // The store and the motor are set while the object is inactive, so the manager starts with
    // them.
    object.SetActive(false);
    auto& manager = object.AddComponent<VibrationsManager>();
    manager.saves = store;
    manager.haptics = motor;
    object.SetActive(true);

    // Moves game time on by more than either gap before the first request.
    app.StepSeconds(0.1f);
    VibrationsManager::PlayHaptic();
    app.StepSeconds(GetParam().gap);
    VibrationsManager::PlayHaptic();
    EXPECT_EQ(motor->Taps(), GetParam().taps);
}

INSTANTIATE_TEST_SUITE_P(Requests, Haptic,
                         ::testing::Values(TapCase{"ThreeHundredthsApartTapOnce", 0.03f, false, 1},
                                           TapCase{"SixHundredthsApartTapTwice", 0.06f, false, 2},
                                           TapCase{"SwitchedOffNeverTaps", 0.06f, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The static call must return quietly when no scene has a manager.
TEST(HapticWithoutManager, IsSkipped) {
    engine::TestApp app;
    VibrationsManager::PlayHaptic();
    EXPECT_EQ(VibrationsManager::Instance(), nullptr);
}

}  // namespace
