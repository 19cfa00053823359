// Counting allocations replaces operator new, which the address sanitizer owns; the
// other builds run this test.
#ifndef __SANITIZE_ADDRESS__
#include <gtest/gtest.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/testing/TestApp.h"

using engine::AudioSource;
using engine::SoundLibrary;

namespace {

// Counts allocations across 100 frames in which sources restart, one-shots are layered, music
// pauses and resumes and a mixer value changes, and expects none. Setup stays outside the count:
// objects, sources and clips are made first, and five steps run before the starting value is read.
TEST(AudioSteadyStateTest, BusyMixingAllocatesNothing) {
    engine::TestApp app;
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    const SoundLibrary& library = SoundLibrary::Get();
    engine::AudioMixerGroup* fx = audio.Mixer().FindGroup("Fx");

    auto& music = engine::GameObject::Create("music").AddComponent<AudioSource>();
    music.SetClip(library.Clip(SoundLibrary::BattleMusic));
    music.loop = true;
    music.outputAudioMixerGroup = audio.Mixer().FindGroup("Music");
    music.Play();
    std::vector<AudioSource*> effects;
    for (const auto& clip : library.Clips()) {
        auto& source = engine::GameObject::Create(clip->Name()).AddComponent<AudioSource>();
        source.SetClip(clip);
        source.outputAudioMixerGroup = fx;
        effects.push_back(&source);
    }
    app.Step(5);

    const long before = bench::allocations;
    for (int frame = 0; frame < 100; ++frame) {
        // Effects are taken in turn, while stepping by 7 picks the one-shots in another order.
        // There is one effect for each clip, so effects.size() bounds both lists.
        AudioSource& source = *effects[static_cast<size_t>(frame) % effects.size()];
        source.pitch = 0.9f + 0.002f * static_cast<float>(frame);
        source.Play();
        source.PlayOneShot(library.Clips()[static_cast<size_t>(frame * 7) % effects.size()], 0.5f);
        // Music pauses at frames 0, 10, 20 and resumes at 5, 15, 25; the last change, at 95,
        // leaves it playing.
        if (frame % 10 == 0) music.Pause();
        if (frame % 10 == 5) music.UnPause();
        audio.Mixer().SetFloat("FxVolume", -0.1f * static_cast<float>(frame));
        app.Step();
    }
    EXPECT_EQ(bench::allocations - before, 0);
    EXPECT_GT(audio.PlayingSources(), 1) << "the mix really was busy";
}

}  // namespace
#endif
