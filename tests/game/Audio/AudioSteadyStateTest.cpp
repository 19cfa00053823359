// Counting allocations replaces operator new, which the address sanitizer owns; the
// other builds run this test.
#ifndef __SANITIZE_ADDRESS__
#include <gtest/gtest.h>

#include "bench/AllocationCounter.h"
#include "engine/testing/TestApp.h"
#include "game/Audio/AudioContent.h"
#include "game/Audio/VibrationsManager.h"
#include "game/Audio/audioManager.h"
#include "game/Template/Scriptable/SavesDataObjectJson.h"

using Audio::FxType;

namespace {

// Plays 200 frames of sound and haptic requests and expects no allocation at all. Anything that
// allocates on these paths, such as a growing container or a temporary string, fails the test.
TEST(AudioSteadyStateTest, BusyBattleSoundsAllocateNothingOnceWarmed) {
    engine::TestApp app;
    auto store = std::make_shared<Template::Scriptable::SavesDataObjectJson>();
    engine::GameObject& object = engine::GameObject::Create("Audio");
    // Kept inactive until the content and the store are set, so that the manager starts up with
    // both in place.
    object.SetActive(false);
    auto& manager = object.AddComponent<Audio::audioManager>();
    Audio::AudioContent::ApplyTo(manager);
    manager.saves = store;
    object.SetActive(true);
    auto& haptics = engine::GameObject::Create("Haptics").AddComponent<Audio::VibrationsManager>();
    haptics.saves = store;
    manager.ActivatePlayingMusic(true);
    app.Step(2);  // the scene's first frames

    const auto busyBattle = [&] {
        for (int frame = 0; frame < 200; ++frame) {
            // Goes through the sound kinds in turn, while the arrow hit on every frame presses on
            // its own limit and on the pool, so dropped sounds are covered too.
            manager.PlayFxAudio(static_cast<FxType>(frame % Audio::FxTypeCount));
            manager.PlayFxAudio(FxType::arrowHit);
            Audio::VibrationsManager::PlayHaptic();
            // Ten frames on and ten off, so the draw sound is both started and stopped over and
            // over.
            manager.ActivateBowLoad(frame % 20 < 10);
            app.Step();
        }
    };
    // Read after the warm-up steps, so set-up allocations do not count.
    const long before = bench::allocations;
    busyBattle();
    EXPECT_EQ(bench::allocations - before, 0);
}

}  // namespace
#endif
