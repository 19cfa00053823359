#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Misuse.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float Gravity = 9.81f;

float Unit(std::minstd_rand& random) {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
}

// An even height and an even angle spread points evenly over a sphere, since bands of equal height
// have equal area. The max keeps rounding from putting a negative number under the root.
Vector3 OnSphere(std::minstd_rand& random) {
    const float z = Unit(random) * 2.0f - 1.0f;
    const float angle = Unit(random) * 2.0f * math::Pi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector2 InDisc(std::minstd_rand& random) {
    // The square root evens out the density: half of the points fall within 0.71 of the radius,
    // which is half of the area.
    const float r = std::sqrt(Unit(random));
    const float angle = Unit(random) * 2.0f * math::Pi;
    return {r * std::cos(angle), r * std::sin(angle)};
}
}  // namespace

// Each system draws from its own sequence, seeded once from the game's when it is made,
// so how many particles fly never shifts the game's random numbers, and a seeded run
// still repeats exactly.
ParticleSystem::ParticleSystem(int capacity)
    : random(static_cast<unsigned>(Random::Range(1, std::numeric_limits<int>::max()))) {
    SetMaxParticles(capacity);
    Renderer::Get().ParticleSystemMade();
}

ParticleSystem::~ParticleSystem() {
    if (!Engine::HasCurrent()) return;
    if (Renderer* renderer = Engine::Current().FindSystem<Renderer>()) renderer->ParticleSystemGone();
}

// Lowering the cap removes nothing: Spawn just refuses new particles until enough have died.
void ParticleSystem::SetMaxParticles(int value) {
    maxParticles = std::max(value, 0);
    particles.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::OnEnable() {
    Renderer::Get().Register(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::Get().Unregister(*this);
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

// Particles still alive from an earlier run stay, and a stop action that was waiting for them is
// cancelled.
void ParticleSystem::Play() {
    if (playing) return;
    playing = true;
    stopPending = false;
    time = 0.0f;
    emissionDebt = 0.0f;
    // Bursts due at the very start go out at once, not one frame late.
    EmitDue(-1.0f);
}

void ParticleSystem::Stop() {
    if (!playing) return;
    playing = false;
    stopPending = true;
}

void ParticleSystem::Clear() {
    particles.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Ageing comes before emission, so particles born in this step keep their full lifetime and
    // start position until the next one.
    Age(seconds);
    if (playing) Advance(seconds);
    FinishIfDone();
}

void ParticleSystem::Advance(float seconds) {
    const float previous = time;
    time += seconds;
    emissionDebt += rateOverTime * seconds;
    EmitDue(previous);
    if (time < duration) return;
    if (looping && duration > 0.0f) {
        time = std::fmod(time, duration);
        // Covers the start of the new cycle: with a duration of 5, a clock at 5.2 wraps to 0.2 and
        // bursts from 0 to 0.2 go out now. The call above has already taken the whole particles
        // from the debt, so the rate is not counted twice.
        EmitDue(-1.0f);
    } else {
        playing = false;
        stopPending = true;
    }
}

// Takes bursts later than previousTime and up to the present time, so one on the boundary of two
// steps fires once. Callers pass -1 at a cycle's start so that a burst at 0 counts too.
void ParticleSystem::EmitDue(float previousTime) {
    // The fraction is carried over: at 10 per second and steps of 0.016 s the debt grows by 0.16,
    // so the seventh step reaches 1.12, emits one particle and keeps 0.12.
    const int byRate = static_cast<int>(emissionDebt);
    emissionDebt -= static_cast<float>(byRate);
    int count = byRate;
    for (const ParticleBurst& burst : bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            if (at > previousTime && at <= time) count += burst.count;
        }
    }
    Emit(count);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        switch (shape.kind) {
            case ParticleShape::Kind::Sphere:
            case ParticleShape::Kind::Hemisphere: {
                Vector3 direction = OnSphere(random);
                if (shape.kind == ParticleShape::Kind::Hemisphere) direction.z = std::abs(direction.z);
                // The cube root fills the ball evenly: half the radius encloses an eighth of the
                // volume, and an eighth of the draws land there.
                Spawn(direction * (shape.radius * std::cbrt(Unit(random))), direction, false);
                break;
            }
            case ParticleShape::Kind::Cone: {
                const Vector2 spot = InDisc(random);
                // The lean grows with the distance from the disc's centre: the middle flies
                // straight along +Z, the rim at the full angle. The clamp stops short of 90
                // degrees, where the tangent has no finite value.
                const float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * math::Deg2Rad);
                Spawn(Vector3(spot * shape.radius, 0.0f), glm::normalize(Vector3(spot * spread, 1.0f)),
                      false);
                break;
            }
        }
    }
}

void ParticleSystem::EmitAt(const Vector3& worldPoint, int count) {
    const Vector3 local = GetTransform().InverseTransformPoint(worldPoint);
    for (int i = 0; i < count; ++i) {
        Vector3 direction = OnSphere(random);
        if (shape.kind != ParticleShape::Kind::Sphere) direction.z = std::abs(direction.z);
        // The point is already in simulation space here, and the true flag tells Spawn not to
        // transform it again.
        Spawn(simulationSpace == ParticleSimulationSpace::World ? worldPoint : local, direction, true);
    }
}

void ParticleSystem::Spawn(const Vector3& position, const Vector3& localDirection, bool atWorldPoint) {
    // A full system drops the particle before its speed, colour, size and lifetime are picked.
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    Particle particle;
    const float speed = startSpeed.Pick(random);
    particle.position = position;
    particle.velocity = localDirection * speed;
    if (simulationSpace == ParticleSimulationSpace::World) {
        const Transform& transform = GetTransform();
        if (!atWorldPoint) particle.position = transform.TransformPoint(position);
        particle.velocity = transform.TransformDirection(particle.velocity);
    }
    particle.startColor = startColor.Pick(random);
    particle.color = particle.startColor * colorOverLifetime.Evaluate(0.0f);
    particle.size = startSize.Pick(random);
    // The minimum keeps Age from dividing by zero.
    particle.startLifetime = std::max(startLifetime.Pick(random), 1e-3f);
    particle.remainingLifetime = particle.startLifetime;
    particles.push_back(particle);
}

void ParticleSystem::Age(float seconds) {
    Vector3 gravity(0.0f, -Gravity * gravityModifier, 0.0f);
    // Gravity pulls down in the world, so for local particles it is turned into the object's axes
    // and still points down when the object is tilted.
    if (simulationSpace == ParticleSimulationSpace::Local)
        gravity = GetTransform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.remainingLifetime -= seconds;
        if (p.remainingLifetime <= 0.0f) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so that the moved particle is aged in this step too.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        // The gradient is read at the share of life used up: with 4 of 5 seconds left, at 0.2.
        p.color = p.startColor * colorOverLifetime.Evaluate(1.0f - p.remainingLifetime / p.startLifetime);
        ++i;
    }
}

void ParticleSystem::FinishIfDone() {
    if (!stopPending || !particles.empty()) return;
    // Cleared before acting, so the action runs once per stop.
    stopPending = false;
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            engine::Destroy(GetGameObject());
            break;
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const size_t count = std::min(out.size(), particles.size());
    std::copy_n(particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> values) {
    const size_t count = std::min(values.size(), static_cast<size_t>(maxParticles));
    particles.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
}

int ParticleSystem::AddSubEmitter(ParticleSystem& system) {
    subEmitters.emplace_back(&system);
    return SubEmitterCount() - 1;
}

// Bursts of 10 particles in 3 cycles and 5 in 1 cycle give 35.
int ParticleSystem::BurstTotal() const {
    int total = 0;
    for (const ParticleBurst& burst : bursts) total += burst.count * std::max(burst.cycles, 1);
    return std::max(total, 1);
}

void ParticleSystem::TriggerSubEmitter(int index, const Particle& particle) {
    if (index < 0 || index >= SubEmitterCount()) {
        ReportMisuse({"ParticleSystem", Name()}, "check the sub-emitter index",
                     "no sub-emitter {} (it has {})", index, SubEmitterCount());
        return;
    }
    ParticleSystem* sub = subEmitters[static_cast<size_t>(index)].Get();
    if (!sub) return;
    if (sub == this) {
        ReportMisuse({"ParticleSystem", Name()}, "add another system",
                     "a system cannot be its own sub-emitter");
        return;
    }
    const bool world = simulationSpace == ParticleSimulationSpace::World;
    sub->EmitAt(world ? particle.position : GetTransform().TransformPoint(particle.position),
                sub->BurstTotal());
}

}  // namespace engine
