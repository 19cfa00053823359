// Cost of animating a crew: archers with every layer of their controller playing, with
// the allocations a steady frame makes (the goal is none), one boss walking, and the
// cost of building an archer.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/testing/TestApp.h"
#include "game/Scenes/Figures/ArcherAnimations.h"
#include "game/Scenes/Figures/ArcherFigure.h"
#include "game/Scenes/Figures/BossFigure.h"

namespace {

using Scenes::Figures::ArcherAnimations;

void AimingCrew(benchmark::State& state) {
    engine::TestApp app;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Scenes::Figures::ArcherParts archer =
            Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Enemy, 1 + i % 10});
        archer.animator->SetLayerWeight(ArcherAnimations::AimLayer, 1.0f);
        archer.animator->SetLayerWeight(ArcherAnimations::DrawLayer, 0.5f);
        archer.aim->offset = {-20.0f, 0.0f, 0.0f};
    }
    app.Step(10);
    const long before = bench::allocations;
    for (auto _ : state) app.Step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
    state.counters["seconds_per_archer"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AimingCrew)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

void WalkingBoss(benchmark::State& state) {
    engine::TestApp app;
    Scenes::Figures::BossParts boss = Scenes::Figures::BossFigure::Build();
    boss.animator->SetTrigger("Walk");
    app.Step(30);
    const long before = bench::allocations;
    for (auto _ : state) app.Step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(WalkingBoss)->Unit(benchmark::kMicrosecond);

// What a new unit on the merge board costs to build (its meshes come from the shared
// cache after the first of its look).
void SpawnArcher(benchmark::State& state) {
    engine::TestApp app;
    const Scenes::Figures::ArcherParts first =
        Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Player, 6});
    app.Step();
    for (auto _ : state) {
        Scenes::Figures::ArcherParts archer =
            Scenes::Figures::ArcherFigure::Build({Scenes::Figures::Team::Player, 6});
        state.PauseTiming();
        engine::Destroy(*archer.root);
        app.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(SpawnArcher)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
