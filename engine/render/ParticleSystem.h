#pragma once
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/ColorRange.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Material.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// Particle effects: emits by rate and bursts, moves particles under gravity, fades
/// them through a colour gradient and removes them when their lifetime ends. Particles
/// simulate in Update with scaled time, with or without drawing, so game code can read
/// and write the particle buffer in headless runs too. Drawn as camera-facing squares.
class ParticleSystem : public Behaviour {
public:
    /// A system with its own random sequence, seeded from the game's, and room for
    /// `capacity` live particles taken now, so that playing never allocates.
    explicit ParticleSystem(int capacity = 1000);
    /// Gives back its count of the renderer's room.
    ~ParticleSystem() override;

    // Playback.
    /// Seconds of one playback cycle.
    float duration = 5.0f;
    /// Starts the cycle again when it ends.
    bool looping = true;
    /// Plays whenever the object becomes active.
    bool playOnAwake = true;
    /// What happens to the object when playback ended and the last particle died.
    ParticleStopAction stopAction = ParticleStopAction::None;
    /// Whether live particles move with the object.
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    /// Live particles never exceed this; emission beyond it is dropped.
    int MaxParticles() const { return maxParticles; }
    /// Sets the cap and takes room for it (a set-up call: raising it allocates).
    void SetMaxParticles(int value);

    // Each new particle.
    /// Seconds each particle lives.
    FloatRange startLifetime{5.0f};
    /// Units per second along the shape's direction.
    FloatRange startSpeed{5.0f};
    /// Side of each particle's square, and its colour at birth.
    FloatRange startSize{1.0f};
    ColorRange startColor{};
    /// Multiplies the downward pull of 9.81 units per second squared.
    float gravityModifier = 0.0f;

    // Emission.
    /// Particles per second while playing, bursts at set moments, and where they start.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    /// Multiplies each particle's start colour over its life; empty for none.
    ColorGradient colorOverLifetime;
    /// Colour, texture and blending of the squares; nullptr draws soft round dots.
    std::shared_ptr<Material> material;

    /// Starts playback from the beginning (if not already playing).
    void Play();
    /// Stops emitting; live particles play out their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles now, from the shape.
    void Emit(int count);
    /// Emits `count` particles from a world point, directions from the shape.
    void EmitAt(const Vector3& worldPoint, int count);
    /// Advances the system by `seconds` (Update does this with the frame's scaled time).
    void Simulate(float seconds);

    /// True while emitting.
    bool IsPlaying() const { return playing; }
    /// True while playing or while particles are alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    /// Live particles.
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Seconds into the current playback cycle.
    float PlaybackTime() const { return time; }

    /// Copies up to out.size() live particles into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles (at most maxParticles are kept).
    void SetParticles(std::span<const Particle> values);
    /// The live particles, in simulation space.
    std::span<const Particle> Particles() const { return particles; }

    /// Adds a system that TriggerSubEmitter can start; returns its index.
    int AddSubEmitter(ParticleSystem& system);
    /// Number of sub-emitters added.
    int SubEmitterCount() const { return static_cast<int>(subEmitters.size()); }
    /// Makes sub-emitter `index` burst once at `particle` (one of this system's records):
    /// it emits the sum of its bursts' counts (1 if it has none) from the particle's world position.
    void TriggerSubEmitter(int index, const Particle& particle);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(float seconds);
    void EmitDue(float previousTime);
    void Spawn(const Vector3& localPosition, const Vector3& localDirection, bool atWorldPoint);
    void Age(float seconds);
    void FinishIfDone();
    int BurstTotal() const;

    int maxParticles = 0;
    std::vector<Particle> particles;
    std::vector<Handle<ParticleSystem>> subEmitters;
    std::minstd_rand random;
    float time = 0.0f;
    float emissionDebt = 0.0f;
    bool playing = false;
    bool stopPending = false;  // playback ended; the stop action waits for the last particle
};

}  // namespace engine
