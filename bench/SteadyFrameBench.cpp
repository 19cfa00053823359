// A steady frame of 500 running routines and 500 running tweens: its time and its heap allocations.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routines.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

struct Pulser : engine::Behaviour {
    float glow = 0.0f;
    int laps = 0;

    engine::Routine Tick() {
        for (;;) {
            ++laps;
            co_await engine::NextFrame();
        }
    }
    engine::Routine Wait() {
        for (;;) co_await engine::WaitForSeconds(0.1f);
    }
    // Each pulse is a short sequence that makes the next one when it ends, as UI effects do.
    void Pulse() {
        engine::Sequence s = engine::Tweens::CreateSequence();
        s.Append(engine::TransformTweens::PunchScale(GetTransform(), engine::Vector3(0.1f), 0.3f))
            .AppendCallback([this] { Pulse(); });
        s.SetLink(GetGameObject());
    }
};

void SteadyFrame(benchmark::State& state) {
    engine::TestApp app;
    engine::TweenSystem::Get().Warm(2048);
    for (int i = 0; i < 250; ++i) {
        auto& object = engine::GameObject::Create("pulser");
        auto& p = object.AddComponent<Pulser>();
        engine::Routines::Start(p, p.Tick());
        engine::Routines::Start(p, p.Wait());
        engine::TransformTweens::Move(object.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(engine::UpdateType::Fixed);
        // One tween more per object: a pulse sequence, a glow value or a turn.
        if (i % 5 == 0) {
            p.Pulse();
        } else if (i % 5 == 1) {
            engine::Tweens::To<float>([&p] { return p.glow; }, [&p](float g) { p.glow = g; }, 1.0f, 0.7f)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetLink(object);
        } else {
            engine::TransformTweens::LocalRotate(object.GetTransform(), {0.0f, 360.0f, 0.0f}, 2.0f,
                                                 engine::RotateMode::FastBeyond360)
                .SetLoops(-1, engine::LoopType::Incremental);
        }
    }
    app.Step(60);
    const long before = bench::allocations;
    for (auto _ : state) app.Step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
    state.counters["routines"] = engine::RoutineScheduler::Get().Count();
    state.counters["tweens"] = engine::TweenSystem::Get().Count();
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
