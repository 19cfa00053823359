// A watchtower giving way in a started battle: the time of the blast and the heap allocations it
// makes, in the call and in the frames of tumbling pieces after it.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Find.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace {

// Long enough for every loose piece to lie, shrink away and switch off.
constexpr int FramesAfter = 550;

void StructureBlast(benchmark::State& state) {
    engine::TestApp app;
    Scenes::GameScenes::RegisterAll();
    long inBlast = 0;
    long afterBlast = 0;
    long beforeBlast = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.Load("Level23");
        app.Step(2);
        Template::Managers::GameManager::CurrentLevel()->InitMans();
        app.Step(30);
        const long quiet = bench::allocations;
        app.Step(FramesAfter);
        beforeBlast += bench::allocations - quiet;
        auto* tower = engine::FindObjectOfType<Kelmor_Game::Destroyable>();
        const long before = bench::allocations;
        state.ResumeTiming();
        tower->Demolish(tower->GetTransform().Position() + engine::Vector3(-3.0f, 0.0f, 0.0f), 2);
        state.PauseTiming();
        inBlast += bench::allocations - before;
        const long settled = bench::allocations;
        app.Step(FramesAfter);
        afterBlast += bench::allocations - settled;
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["allocations_in_blast"] = static_cast<double>(inBlast) / runs;
    state.counters["allocations_per_frame_before"] = static_cast<double>(beforeBlast) / runs / FramesAfter;
    state.counters["allocations_per_frame_after"] = static_cast<double>(afterBlast) / runs / FramesAfter;
}
BENCHMARK(StructureBlast)->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
