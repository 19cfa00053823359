#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Random.h"
#include "engine/routine/Routines.h"
#include "engine/testing/TestApp.h"

using engine::AudioClipRef;
using engine::AudioSource;
using engine::GameObject;

namespace {

/// Effects played the way the game plays them: a fixed pool of inactive sources, each
/// taken for one clip with a slightly varied pitch and given back when its position
/// reaches the clip's length.
class EffectPool : public engine::Behaviour {
public:
    void Fill(int count, engine::AudioMixerGroup* group) {
        for (int i = 0; i < count; ++i) {
            GameObject& child = GameObject::Create("FX " + std::to_string(i));
            child.GetTransform().SetParent(&GetTransform());
            auto& source = child.AddComponent<AudioSource>();
            source.playOnAwake = false;
            source.outputAudioMixerGroup = group;
            child.SetActive(false);
            pool.push_back(&source);
        }
    }
    bool Play(AudioClipRef clip) {
        for (AudioSource* source : pool) {
            if (source->GetGameObject().ActiveSelf()) continue;
            engine::Routines::Start(*this, OneShot(*source, std::move(clip)));
            return true;
        }
        return false;
    }
    int Busy() const {
        int busy = 0;
        for (const AudioSource* source : pool) busy += source->GetGameObject().ActiveSelf();
        return busy;
    }

private:
    engine::Routine OneShot(AudioSource& source, AudioClipRef clip) {
        source.GetGameObject().SetActive(true);
        source.pitch = 1.0f + engine::Random::Range(-0.1f, 0.1f);
        source.SetClip(clip);
        source.Play();
        const int length = clip->Samples();
        while (source.TimeSamples() < length) co_await engine::NextFrame();
        source.Pause();
        source.SetClip(nullptr);
        source.GetGameObject().SetActive(false);
    }

    std::vector<AudioSource*> pool;
};

TEST(PooledEffectsTest, SourcesComeBackWhenTheirClipHasPlayed) {
    engine::TestApp app;
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    auto& effects = GameObject::Create("audio").AddComponent<EffectPool>();
    effects.Fill(2, audio.Mixer().FindGroup("Fx"));
    const engine::SoundLibrary& library = engine::SoundLibrary::Get();

    EXPECT_TRUE(effects.Play(library.Clip(engine::SoundLibrary::ArrowHit)));
    EXPECT_TRUE(effects.Play(library.Clip(engine::SoundLibrary::ButtonClick)));
    EXPECT_FALSE(effects.Play(library.Clip(engine::SoundLibrary::Coins))) << "a full pool drops the sound";
    EXPECT_EQ(audio.PlayingSources(), 2);

    // The click lasts 0.07 s: even 10% slower it is done within six 0.02 s frames.
    app.Step(6);
    EXPECT_EQ(effects.Busy(), 1);
    // The hit lasts 0.4 s, at most 0.445 s when slowed.
    app.StepSeconds(0.4f);
    EXPECT_EQ(effects.Busy(), 0) << "a position stuck short of the length would hold the source forever";
    EXPECT_EQ(audio.PlayingSources(), 0);
    EXPECT_TRUE(effects.Play(library.Clip(engine::SoundLibrary::Coins)));
}

}  // namespace
