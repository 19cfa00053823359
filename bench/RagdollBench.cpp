// Physics cost of ragdolls alone: 16 archers go limp at once 6 m above a floor and fall
// onto it; the first 1.5 s (75 steps) are timed, per step, with the figures' animation off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestApp.h"
#include "game/Scenes/Figures/ArcherFigure.h"

namespace {

using engine::Vector3;

constexpr int ragdolls = 16;
constexpr int steps = 75;

void RagdollsFallOntoAFloor(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        engine::TestApp app;
        engine::GameObject::Create("Floor").AddComponent<engine::BoxCollider>(Vector3(30.0f, 1.0f, 30.0f),
                                                                              Vector3(0.0f, -0.5f, 0.0f));
        std::vector<Scenes::Figures::ArcherParts> archers;
        for (int i = 0; i < ragdolls; ++i) {
            archers.push_back(Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Enemy, 5}));
            archers.back().root->GetTransform().SetPosition(
                Vector3(1.1f * static_cast<float>(i % 4), 6.0f, 1.1f * static_cast<float>(i / 4)));
        }
        app.Step();
        for (auto& archer : archers) {
            archer.animator->SetEnabled(false);
            archer.body.ragdoll->SetLimp(true);
        }
        auto& world = app.GetEngine().System<engine::PhysicsWorld>();
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < steps; ++step) {
            world.RunPhase(engine::Phase::Simulate);
            world.RunPhase(engine::Phase::Contacts);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["step_us"] = total / static_cast<double>(state.iterations() * steps) * 1e6;
}
BENCHMARK(RagdollsFallOntoAFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
