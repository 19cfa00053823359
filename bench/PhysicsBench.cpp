// Cost of one physics step of a busy battle: 200 arrows in flight (trigger bodies), 60
// targets (half static, half kinematic, each with a behaviour that hears its contacts) and
// 400 wall pieces resting on the ground. The same world is also stepped by Bullet alone, so
// the cost of the engine's layer shows as a ratio; and the heap allocations of warm steps
// are counted, Bullet's own included.
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestApp.h"

namespace {

void* CountedAlloc(size_t size) {
    ++bench::allocations;
    return std::malloc(size);
}

// Bullet allocates through its own hook; count those too, from before any world exists.
const bool bulletCounted = (btAlignedAllocSetCustom(CountedAlloc, std::free), true);

using engine::GameObject;
using engine::Vector3;

struct Target : engine::Behaviour {
    int hits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++hits; }
};

class Battle {
public:
    static constexpr int StepsPerFlight = 50;

    Battle() : world(app.GetEngine().System<engine::PhysicsWorld>()) {
        arrowLayer = engine::LayerMask::NameToLayer("AllArrows");
        GameObject& ground = GameObject::Create("ground");
        ground.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground.AddComponent<engine::BoxCollider>(Vector3(400.0f, 1.0f, 400.0f));
        for (int i = 0; i < 400; ++i) AddPiece(i);
        for (int i = 0; i < 60; ++i) AddTarget(i);
        for (int i = 0; i < 200; ++i) AddArrow(i);
        app.StepSeconds(4.0f);  // pieces settle and fall asleep
    }

    /// Puts every arrow back at its bow with its launch speed, and gives Bullet the new poses.
    void Launch() {
        for (size_t i = 0; i < arrows.size(); ++i) {
            const float lane = static_cast<float>(i);
            arrows[i]->GetTransform().SetPosition(Vector3(-30.0f, 4.0f + 0.05f * lane, -50.0f + 0.5f * lane));
            arrows[i]->SetVelocity(Vector3(30.0f, 6.0f, 0.0f));
        }
        OurStep();
    }

    void OurStep() {
        world.RunPhase(engine::Phase::Simulate);
        world.RunPhase(engine::Phase::Contacts);
    }

    void BareStep() { world.BulletDynamics().stepSimulation(0.02f, 0, 0.02f); }

    int arrowLayer = -1;

private:
    void AddPiece(int i) {
        GameObject& piece = GameObject::Create("piece");
        piece.GetTransform().SetPosition(
            Vector3(40.0f + static_cast<float>(i % 20), 0.25f, -10.0f + static_cast<float>(i / 20)));
        piece.AddComponent<engine::BoxCollider>(Vector3(0.5f));
        piece.AddComponent<engine::Rigidbody>();
    }

    void AddTarget(int i) {
        GameObject& target = GameObject::Create("target");
        const float x = -10.0f + static_cast<float>(i % 10) * 2.0f;
        const float z = -50.0f + static_cast<float>(i / 10) * 17.0f;
        target.GetTransform().SetPosition(Vector3(x, 5.0f, z));
        target.AddComponent<engine::CapsuleCollider>(0.5f, 3.0f);
        if (i % 2 == 1) target.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        target.AddComponent<Target>();
    }

    void AddArrow(int) {
        GameObject& arrow = GameObject::Create("arrow");
        if (arrowLayer >= 0) arrow.SetLayer(arrowLayer);
        arrow.AddComponent<engine::SphereCollider>(0.1f).SetIsTrigger(true);
        arrows.push_back(&arrow.AddComponent<engine::Rigidbody>());
    }

    engine::TestApp app;
    engine::PhysicsWorld& world;
    std::vector<engine::Rigidbody*> arrows;
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

template <class Stepper>
double TimedFlight(Battle& battle, Stepper step) {
    battle.Launch();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Battle::StepsPerFlight; ++i) step();
    return Seconds(std::chrono::steady_clock::now() - start);
}

// One iteration is a flight of 50 steps through the engine (the reported time) and the same
// flight through Bullet alone; the counters give the figures per step.
void BattleStep(benchmark::State& state) {
    Battle battle;
    if (battle.arrowLayer < 0) state.SkipWithError("physics_layers.json not found in the content folder");
    for (int warm = 0; warm < 3; ++warm) {
        TimedFlight(battle, [&] { battle.OurStep(); });
        TimedFlight(battle, [&] { battle.BareStep(); });
    }
    double ours = 0.0;
    double bare = 0.0;
    long allocations = 0;
    for (auto _ : state) {
        battle.Launch();
        const long before = bench::allocations;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < Battle::StepsPerFlight; ++i) battle.OurStep();
        const double flight = Seconds(std::chrono::steady_clock::now() - start);
        allocations += bench::allocations - before;
        ours += flight;
        bare += TimedFlight(battle, [&] { battle.BareStep(); });
        state.SetIterationTime(flight);
    }
    const double steps = static_cast<double>(state.iterations()) * Battle::StepsPerFlight;
    state.counters["our_step_us"] = ours / steps * 1e6;
    state.counters["bullet_step_us"] = bare / steps * 1e6;
    state.counters["ratio"] = ours / bare;
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / steps;
}
BENCHMARK(BattleStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// One of each query the game asks per frame, in the same battle, with the heap allocations they make.
void WarmQueries(benchmark::State& state) {
    Battle battle;
    battle.Launch();
    std::array<engine::RaycastHit, 10> hits;
    std::array<engine::Collider*, 16> found{};
    const engine::Ray across(Vector3(-20.0f, 5.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f));
    const engine::Ray down(Vector3(45.0f, 2.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
    const auto queries = [&] {
        int total = engine::Physics::RaycastNonAlloc(across, hits, 100.0f);
        total += engine::Physics::SphereCastNonAlloc(down, 1.0f, hits, 1.0f, engine::LayerMask::Everything(),
                                                     engine::QueryTriggerInteraction::Ignore);
        total += engine::Physics::OverlapSphereNonAlloc(Vector3(45.0f, 0.0f, 0.0f), 3.0f, found);
        total +=
            engine::Physics::OverlapBoxNonAlloc(Vector3(0.0f, 5.0f, 0.0f), Vector3(10.0f, 1.0f, 10.0f), found,
                                                engine::math::AngleAxis(30.0f, Vector3(0.0f, 1.0f, 0.0f)));
        benchmark::DoNotOptimize(total);
    };
    queries();  // warms Bullet's broadphase stacks
    const long before = bench::allocations;
    for (auto _ : state) queries();
    state.counters["allocations_per_set"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(WarmQueries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
