// One frame of a battle at its busiest: 20 archers a side, about 150 projectiles in flight and
// archers falling as ragdolls, bomb volleys bringing a structure down, or enemy balloons sinking
// and exploding; its time and its heap allocations once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/testing/TestApp.h"
#include "game/Kelmor_Game/Baloon.h"
#include "game/Kelmor_Game/BastionMans.h"
#include "game/Kelmor_Game/Destroyable.h"
#include "game/Kelmor_Game/Gameplay/Arrow.h"
#include "game/Kelmor_Game/Gameplay/Arrowman.h"
#include "game/Kelmor_Game/Gameplay/ArrowmanData.h"
#include "game/Kelmor_Game/Gameplay/ArrowsPool.h"
#include "game/Kelmor_Game/Gameplay/Bastion.h"
#include "game/Scenes/ArcherTemplate.h"
#include "game/Scenes/BalloonTemplate.h"
#include "game/Scenes/GameScenes.h"
#include "game/Template/Managers/GameManager.h"
#include "game/Template/Managers/LevelManager.h"

namespace {

using Kelmor_Game::Gameplay::Arrow;
using Kelmor_Game::Gameplay::Arrowman;
using Kelmor_Game::Gameplay::Bastion;

constexpr int crewSize = 20;
constexpr size_t lowArrows = 140;
constexpr size_t highArrows = 160;
// The roof height of the level the benchmark plays.
constexpr float roofHeight = 4.0f;

/// One side of the battle: the standing crew and the archers kept to fall one by one.
struct Side {
    Bastion* bastion = nullptr;
    Scenes::Figures::Team team = Scenes::Figures::Team::Player;
    std::vector<Arrowman*> standing;
    std::vector<Arrowman*> toFall;
};

Arrowman& AddArcher(Bastion& bastion, Scenes::Figures::Team team, engine::Vector3 at) {
    auto& data = Scenes::ArcherTemplate::Build(5, team, at);
    data.GetGameObject().GetTransform().SetParent(bastion.persons.Get());
    return *data.GetGameObject().GetComponent<Arrowman>();
}

int CrewCount(const Bastion& bastion) {
    std::vector<Arrowman*> found;
    bastion.persons->GetGameObject().GetComponentsInChildren(found);
    return static_cast<int>(found.size());
}

/// Fills the shipped crew up to 20 in rows across the roof, with `toFall` archers above it.
/// The archers' parent also holds the merge board, so archers are counted, not children.
void FillCrew(Side& side, float height, int toFall) {
    const engine::Vector3 centre = side.bastion->GetTransform().Position();
    constexpr std::array<float, 3> rows{-2.2f, -1.1f, 1.1f};
    for (size_t i = 0; CrewCount(*side.bastion) < crewSize; ++i)
        AddArcher(*side.bastion, side.team,
                  centre + engine::Vector3(rows[(i / 5) % rows.size()], height,
                                           -3.2f + 1.6f * static_cast<float>(i % 5)));
    for (int i = 0; i < toFall; ++i)
        side.toFall.push_back(
            &AddArcher(*side.bastion, side.team,
                       centre + engine::Vector3(2.2f, height + 6.0f, -3.2f + 0.9f * static_cast<float>(i))));
}

class Battle {
public:
    /// The battle of the last level with full crews and `toFall` more archers a side.
    explicit Battle(int toFall, const char* levelName = "Level20") {
        Scenes::GameScenes::RegisterAll();
        app.Load(levelName);
        app.Step(2);
        level = Template::Managers::GameManager::CurrentLevel();
        sides[0] = {level->Player(), Scenes::Figures::Team::Player, {}, {}};
        sides[1] = {level->Enemy(), Scenes::Figures::Team::Enemy, {}, {}};
        for (Side& side : sides) FillCrew(side, roofHeight, toFall);
        level->InitMans();
        level->gameStage = Template::Managers::LevelManager::GameStage::Game;
        app.Step();
        for (Side& side : sides) {
            for (const auto& man : side.bastion->GetMans()->Arrowmans) {
                // Nobody dies of the warm-up's volleys: the crew stands through the run, so the
                // count of archers stays at its busiest, and those kept to fall die together.
                man->data->health = 1'000'000;
                if (std::ranges::find(side.toFall, man.Get()) == side.toFall.end())
                    side.standing.push_back(man.Get());
            }
        }
        flying.reserve(highArrows * 4);
    }

    /// Launches projectiles until about 150 fly.
    void TopUp() {
        Prune();
        if (flying.size() >= lowArrows) return;
        for (size_t i = 0; flying.size() < highArrows; ++i) {
            Side& side = sides[i % 2];
            const float sign = side.team == Scenes::Figures::Team::Player ? 1.0f : -1.0f;
            Arrowman* shooter = side.standing[(i / 2) % side.standing.size()];
            const engine::Vector2 force{sign * engine::Random::Range(20.0f, 30.0f),
                                        engine::Random::Range(8.0f, 14.0f)};
            if (Arrow* arrow = shooter->ThrowArrow(force, nullptr, side.team == Scenes::Figures::Team::Enemy))
                flying.emplace_back(arrow);
        }
    }

    /// Kills the archers kept above the roofs; they fall as ragdolls.
    void FallAll() {
        for (Side& side : sides) {
            for (Arrowman* man : side.toFall) {
                man->data->health = 1;  // Death's blow kills, as it would an unharmed archer
                man->Death();
            }
            ragdolls += static_cast<int>(side.toFall.size());
            side.toFall.clear();
        }
    }

    /// Steps frames with the projectiles topped up, so pools and caches reach their working
    /// size: long enough for spent projectiles to come back to the pool and fly again.
    void Warm() {
        for (int frame = 0; frame < 600; ++frame) {
            TopUp();
            app.Step();
        }
    }

    /// Drops the projectiles that landed or left the world.
    void Prune() {
        std::erase_if(flying, [](const engine::Handle<Arrow>& arrow) { return !arrow || !arrow->actived; });
    }

    engine::TestApp app;
    Template::Managers::LevelManager* level = nullptr;
    std::array<Side, 2> sides;
    std::vector<engine::Handle<Arrow>> flying;
    int ragdolls = 0;
};

/// Frames with the projectiles topped up to about 150 before each, timed without the top-up.
/// The shots of the top-up count apart: in play they are made inside frames.
void MeasureFrames(benchmark::State& state, Battle& battle) {
    long allocations = 0;
    long shotAllocations = 0;
    double inFlight = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const long beforeShots = bench::allocations;
        battle.TopUp();
        shotAllocations += bench::allocations - beforeShots;
        inFlight += static_cast<double>(battle.flying.size());
        state.ResumeTiming();
        const long before = bench::allocations;
        battle.app.Step();
        allocations += bench::allocations - before;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["shot_allocations_per_frame"] = static_cast<double>(shotAllocations) / frames;
    state.counters["arrows_in_flight"] = inFlight / frames;
    state.counters["archers_per_side"] = static_cast<double>(battle.sides[0].standing.size());
    state.counters["ragdolls"] = battle.ragdolls;
}

void BusiestBattleFrame(benchmark::State& state) {
    Battle battle(0);
    battle.Warm();
    MeasureFrames(state, battle);
}
BENCHMARK(BusiestBattleFrame)->Unit(benchmark::kMillisecond);

/// Bombs dropped in a row along the top of `structure`'s outer intact layer, on behalf of a
/// player's archer, so that they land on it at once and blast the enemy's side.
void DropBombs(Battle& battle, const Kelmor_Game::Destroyable& structure, int count) {
    auto* pool = Kelmor_Game::Gameplay::ArrowsPool::Instance();
    const auto& layer = structure.layers[static_cast<size_t>(
        std::min<int>(structure.layer, static_cast<int>(structure.layers.size()) - 1))];
    float top = 0.0f;
    float x = 0.0f;
    for (const auto& body : layer.rigidbodies) {
        const engine::Vector3 at = body->GetGameObject().GetTransform().Position();
        top = std::max(top, at.y);
        x = at.x;
    }
    for (int i = 0; i < count; ++i) {
        Arrow* bomb = pool->GetArrow(1, 0);
        const float z = -3.0f + 6.0f * static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        bomb->GetGameObject().GetTransform().SetPosition({x, top + 1.5f, z});
        bomb->Init({0.0f, -2.0f},
                   battle.sides[0].standing[static_cast<size_t>(i) % battle.sides[0].standing.size()], false);
        bomb->targetZ = z;
    }
}

// 3 s of a bomb attack on Level27's three-layer wall of 216 pieces while 20 archers a side stand:
// a volley of ten bombs lands at the start and another at half time, at the next turn; they knock
// the layers loose and fling the loose pieces.
void FramesWhileBombsBringAWallDown(benchmark::State& state) {
    Battle battle(0, "Level27");
    battle.Warm();
    auto* structure = engine::FindObjectOfType<Kelmor_Game::Destroyable>();
    if (!structure) {
        state.SkipWithError("Level27 has no structure");
        return;
    }
    long allocations = 0;
    long dropAllocations = 0;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame % 75 == 0) {
            const long beforeDrop = bench::allocations;
            structure->ResetBoom();
            DropBombs(battle, *structure, 10);
            dropAllocations += bench::allocations - beforeDrop;
        }
        ++frame;
        state.ResumeTiming();
        const long before = bench::allocations;
        battle.app.Step();
        allocations += bench::allocations - before;
    }
    int loose = 0;
    for (int i = 0; i < structure->layer; ++i)
        loose += static_cast<int>(structure->layers[static_cast<size_t>(i)].rigidbodies.size());
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["drop_allocations"] = static_cast<double>(dropAllocations);
    state.counters["pieces_loosened"] = loose;
    state.counters["archers_per_side"] = static_cast<double>(battle.sides[0].standing.size());
}
BENCHMARK(FramesWhileBombsBringAWallDown)->Unit(benchmark::kMillisecond)->Iterations(150)->Repetitions(3);

/// `count` enemy balloons over the enemy's half, in a row across the depth, with their archers.
std::vector<Kelmor_Game::Baloon*> LaunchBalloons(Battle& battle, int count) {
    std::vector<Kelmor_Game::Baloon*> balloons;
    const engine::Vector3 foot = battle.sides[1].bastion->GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        Kelmor_Game::Baloon& balloon = Scenes::BalloonTemplate::BuildOne(Scenes::BalloonSettings{});
        balloon.GetTransform().SetPosition(foot + engine::Vector3(-3.0f * static_cast<float>(i), 11.0f,
                                                                  -3.0f + 2.0f * static_cast<float>(i)));
        balloon.GetTransform().SetParent(battle.sides[1].bastion->persons.Get());
        balloons.push_back(&balloon);
    }
    return balloons;
}

// 5 s after four enemy balloons are shot at once while 20 archers a side stand and about 150
// projectiles fly: they rise, deflate and sink, and land on the enemy's side, where their charges
// go off and their archers die.
void FramesWhileBalloonsFallAndExplode(benchmark::State& state) {
    Battle battle(0);
    battle.Warm();
    const std::vector<Kelmor_Game::Baloon*> balloons = LaunchBalloons(battle, 4);
    battle.app.Step(5);
    const long beforeHits = bench::allocations;
    for (Kelmor_Game::Baloon* balloon : balloons) balloon->Init();
    const long hitAllocations = bench::allocations - beforeHits;
    MeasureFrames(state, battle);
    const auto landed =
        std::ranges::count_if(balloons, [](const Kelmor_Game::Baloon* b) { return b->isDestroyed; });
    state.counters["hit_allocations"] = static_cast<double>(hitAllocations);
    state.counters["balloons_landed"] = static_cast<double>(landed);
}
BENCHMARK(FramesWhileBalloonsFallAndExplode)->Unit(benchmark::kMillisecond)->Iterations(250);

// The first 1.5 s after eight archers a side die at once: their ragdolls fall from above the
// roofs onto the crews while the volleys fly.
void FramesWhileRagdollsFall(benchmark::State& state) {
    Battle battle(8);
    battle.Warm();
    battle.FallAll();
    MeasureFrames(state, battle);
}
BENCHMARK(FramesWhileRagdollsFall)->Unit(benchmark::kMillisecond)->Iterations(90)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
