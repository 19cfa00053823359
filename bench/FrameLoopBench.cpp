// Cost of the frame loop itself: behaviours with an empty Update, and a steady frame
// of running routines, with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routines.h"
#include "engine/testing/TestApp.h"

namespace {

struct Empty : engine::Behaviour {
    // ClobberMemory emits no instruction, but the compiler must assume memory has changed, so the
    // body isn't treated as empty.
    void Update() override { benchmark::ClobberMemory(); }
};

struct Looper : engine::Behaviour {
    int laps = 0;
    engine::Routine Loop() {
        // Never returns, so the number of running routines stays constant while frames are
        // measured.
        for (;;) {
            ++laps;
            co_await engine::NextFrame();
        }
    }
    engine::Routine Waits() {
        for (;;) co_await engine::WaitForSeconds(0.05f);
    }
};

void EmptyUpdates(benchmark::State& state) {
    engine::TestApp app;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("empty").AddComponent<Empty>();
    // Untimed frames, so the first-frame work of the new objects stays out of the result.
    app.Step(3);
    for (auto _ : state) app.Step();
    // The rate flag multiplies by the iterations and divides by the time; kInvert then flips it to
    // seconds per behaviour. A 1 ms frame with 10000 behaviours gives 1e-7, that is 100 ns.
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(EmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SteadyRoutines(benchmark::State& state) {
    engine::TestApp app;
    for (int i = 0; i < 250; ++i) {
        auto& looper = engine::GameObject::Create("looper").AddComponent<Looper>();
        engine::Routines::Start(looper, looper.Loop());
        engine::Routines::Start(looper, looper.Waits());
    }
    // Two routines on each of 250 loopers make 500, and they run ten frames before allocations are
    // read, so set-up isn't counted.
    app.Step(10);
    const long before = bench::allocations;
    for (auto _ : state) app.Step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
    state.counters["routines"] = engine::RoutineScheduler::Get().Count();
}
BENCHMARK(SteadyRoutines)->Unit(benchmark::kMicrosecond);

void StartRoutineWarm(benchmark::State& state) {
    engine::TestApp app;
    auto& looper = engine::GameObject::Create("looper").AddComponent<Looper>();
    engine::Routines::Stop(engine::Routines::Start(looper, looper.Loop()));  // warms the frame pool
    const long before = bench::allocations;
    // Stopping each routine at once keeps the live count from growing with the iterations. No
    // frame is stepped, so the time covers only start and stop.
    for (auto _ : state) engine::Routines::Stop(engine::Routines::Start(looper, looper.Loop()));
    state.counters["allocations_per_start"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(StartRoutineWarm);

}  // namespace

BENCHMARK_MAIN();
