// Cost of updating running tweens, and heap allocations when starting tweens from a warm pool.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Each element of `values` gets its own endless tween, so the timed loop measures nothing but the
// per-frame update.
void UpdateFloatTweens(benchmark::State& state) {
    engine::TestApp app;
    const int count = static_cast<int>(state.range(0));
    engine::TweenSystem::Get().Warm(count);
    // The vector must keep this size while the tweens live: every getter and setter below holds a
    // reference into it, which a reallocation would leave dangling.
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (float& v : values) {
        // Looping keeps the one-second tweens running for the whole measurement; a tween that
        // ended would make later iterations cheaper.
        engine::Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // A few untimed frames first, so that work done when a tween starts stays out of the timing.
    app.Step(3);
    for (auto _ : state) {
        app.Step();
        benchmark::DoNotOptimize(values.data());
    }
    // The rate is count times iterations over elapsed time, and the inversion turns it into time
    // per tween. With 4000 tweens and 40 us per iteration, that is 1e8 tweens a second, so 1e-8
    // seconds or 10 ns each.
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["running"] = engine::TweenSystem::Get().Count();
}
BENCHMARK(UpdateFloatTweens)->Arg(4000)->Arg(64000)->Unit(benchmark::kMicrosecond);

// Starting and killing tweens of each kind once the pool has held them before.
void StartTweenWarm(benchmark::State& state) {
    engine::TestApp app;
    auto& t = engine::GameObject::Create("moved").GetTransform();
    float value = 0.0f;
    auto startAll = [&] {
        engine::Tweens::To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 1.0f)
            .SetDelay(0.1f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([&value] { value = 0.0f; });
        engine::TransformTweens::Move(t, {1.0f, 2.0f, 3.0f}, 0.5f).SetLink(t.GetGameObject());
        engine::TransformTweens::ShakePosition(t, 0.5f, 1.0f);
        engine::Sequence s = engine::Tweens::CreateSequence();
        s.Append(engine::TransformTweens::Scale(t, 2.0f, 0.2f))
            .AppendCallback([&value] { value = 1.0f; })
            .Append(engine::TransformTweens::PunchScale(t, engine::Vector3(0.2f), 0.5f));
        engine::Tweens::DelayedCall(1.0f, [&value] { value = 2.0f; });
        // The tweens live through one frame before they are killed, so the cost of starting them
        // is counted too.
        app.Step();
        engine::Tweens::Kill(t);
        engine::Tweens::KillAll();
        app.Step();  // recycles the killed records
    };
    // One uncounted round fills the pool, so allocations made on first use fall before `before` is
    // read.
    startAll();
    const long before = bench::allocations;
    for (auto _ : state) startAll();
    // The 8 is what one round creates: the float tween, the move, the shake, the sequence with its
    // three parts, and the delayed call. For example, 16 allocations over 2 iterations would
    // report 1.
    state.counters["allocations_per_start"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations()) / 8.0;
}
BENCHMARK(StartTweenWarm);

// Time to make a float tween and kill it, the pool warm.
void StartFloatTween(benchmark::State& state) {
    engine::TestApp app;
    float value = 0.0f;
    auto& system = engine::TweenSystem::Get();
    for (auto _ : state) {
        engine::Tween t =
            system.To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 1.0f);
        t.Kill();
    }
    benchmark::DoNotOptimize(value);
}
BENCHMARK(StartFloatTween);

}  // namespace

BENCHMARK_MAIN();
