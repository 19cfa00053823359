#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestApp.h"

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A one-shot burst of `count` particles living exactly `lifetime` seconds.
    ParticleSystem& Burst(int count, float lifetime) {
        GameObject& object = GameObject::Create("effect");
        auto& system = object.AddComponent<ParticleSystem>();
        // Stopping and clearing first keeps anything emitted under the default settings out of the
        // counts, and lets Play start the burst from time 0.
        system.Stop();
        system.Clear();
        system.looping = false;
        system.duration = 1.0f;
        system.rateOverTime = 0.0f;
        system.startLifetime = lifetime;
        system.bursts = {{0.0f, count, 1, 0.0f}};
        system.Play();
        return system;
    }

    engine::TestApp app;  // 0.02 s per frame
};

}  // namespace

TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndNoLonger) {
    ParticleSystem& system = Burst(30, 0.5f);
    EXPECT_EQ(system.ParticleCount(), 30) << "a burst at time 0 goes out when playback starts";
    app.StepSeconds(0.45f);
    EXPECT_EQ(system.ParticleCount(), 30);
    // 0.45 s of the 0.5 s life is gone, leaving 0.05 s. 0.45 s is not a whole number of 0.02 s
    // frames, so the tolerance is one frame and a little.
    for (const Particle& p : system.Particles()) EXPECT_NEAR(p.remainingLifetime, 0.05f, 0.021f);
    app.StepSeconds(0.1f);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LifetimeRangesAndRateEmitAsAsked) {
    // An empty burst gives a running system with no particles, so those counted below come from
    // the rate alone. The duration is raised as well, so that the one second step stays inside the
    // playback.
    ParticleSystem& system = Burst(0, 1.0f);
    system.startLifetime = {0.2f, 0.6f};
    system.rateOverTime = 100.0f;
    system.duration = 10.0f;
    app.StepSeconds(1.0f);
    // Emitted for a second at 100 per second; only the last 0.6 s can still be alive.
    EXPECT_GT(system.ParticleCount(), 20);
    // The longest life of 0.6 s at 100 per second gives 60 particles; one more is allowed for the
    // frame edge.
    EXPECT_LE(system.ParticleCount(), 61);
    for (const Particle& p : system.Particles()) {
        EXPECT_GE(p.startLifetime, 0.2f);
        EXPECT_LE(p.startLifetime, 0.6f);
    }
}

TEST_F(ParticleSystemTest, StopActionDeactivatesTheObjectAfterTheLastParticle) {
    ParticleSystem& system = Burst(5, 0.3f);
    system.stopAction = engine::ParticleStopAction::Disable;
    // The duration is shorter than the 0.3 s lifetime. At 0.2 s playback is over but the particles
    // are alive; at 0.4 s they are gone too, and only then may the stop action run.
    system.duration = 0.1f;
    app.StepSeconds(0.2f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.GetGameObject().ActiveSelf()) << "the playback ended but particles still live";
    app.StepSeconds(0.2f);
    EXPECT_FALSE(system.GetGameObject().ActiveSelf());
}

TEST_F(ParticleSystemTest, GravityColourOverLifeAndTheBufferCanBeRewritten) {
    ParticleSystem& system = Burst(1, 2.0f);
    // The burst particle was emitted under the old settings, so it is dropped and a new one
    // emitted after the changes.
    system.Clear();
    system.startSpeed = 0.0f;
    system.gravityModifier = 1.0f;
    system.colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color(1.0f)}, {1.0f, engine::Color(0.0f)}});
    system.Emit(1);
    app.StepSeconds(1.0f);
    ASSERT_EQ(system.ParticleCount(), 1);
    const Particle& p = system.Particles()[0];
    // One second under full gravity, starting from rest, gives -9.81. The particle has then used 1
    // s of its 2 s life, so its alpha is midway between 1 and 0.
    EXPECT_NEAR(p.velocity.y, -9.81f, 0.01f);
    EXPECT_NEAR(p.color.w, 0.5f, 0.02f) << "half way through its life, half faded";

    std::vector<Particle> buffer(4);
    ASSERT_EQ(system.GetParticles(buffer), 1);
    buffer[0].remainingLifetime = 0.0f;
    // The buffer has four entries but only one was filled. The span passes just that one, so the
    // blank entries do not become particles.
    system.SetParticles(std::span<const Particle>(buffer.data(), 1));
    app.Step();
    EXPECT_EQ(system.ParticleCount(), 0) << "a particle given no life is removed at the next step";
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem& system = Burst(50, 1.0f);
    EXPECT_EQ(system.ParticleCount(), 50);
    system.SetMaxParticles(20);
    // Emptied first, so the count below shows the new limit at work on emission and not what
    // happens to particles already alive.
    system.Clear();
    system.Emit(50);
    EXPECT_EQ(system.ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, SubEmitterBurstsOnceAtEachParticleItIsGiven) {
    ParticleSystem& parent = Burst(3, 1.0f);
    ParticleSystem& sparks = Burst(0, 1.0f);
    sparks.bursts = {{0.0f, 4, 1, 0.0f}};
    sparks.Clear();
    sparks.simulationSpace = engine::ParticleSimulationSpace::World;
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    const int index = parent.AddSubEmitter(sparks);
    for (const Particle& particle : parent.Particles()) parent.TriggerSubEmitter(index, particle);
    EXPECT_EQ(sparks.ParticleCount(), 3 * 4);
    for (const Particle& p : sparks.Particles())
        EXPECT_GT(p.position.x, 5.0f) << "sparks start where the parent's particles are";
    engine::LogCapture log;
    parent.TriggerSubEmitter(index + 1, parent.Particles().front());
    EXPECT_EQ(sparks.ParticleCount(), 3 * 4) << "an unknown sub-emitter emits nothing";
    EXPECT_TRUE(log.Contains("no sub-emitter"));
}

// A pool of blasts is made switched off and may all go off in one frame: the renderer's
// list must already hold room for every system, so enabling them grows nothing.
TEST_F(ParticleSystemTest, SwitchingManyOnAtOnceFindsRoomAlreadyTaken) {
    std::vector<ParticleSystem*> effects;
    for (int i = 0; i < 40; ++i) {
        GameObject& object = GameObject::Create("blast");
        object.SetActive(false);
        effects.push_back(&object.AddComponent<ParticleSystem>(36));
    }
    const auto& drawn = engine::Renderer::Get().World().particleSystems;
    const size_t room = drawn.capacity();
    for (ParticleSystem* effect : effects) effect->GetGameObject().SetActive(true);
    app.Step();
    EXPECT_EQ(drawn.size(), effects.size());
    EXPECT_EQ(drawn.capacity(), room);
}
