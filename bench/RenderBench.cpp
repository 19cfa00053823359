// One frame of a battle-sized scene drawn at 720 x 1280 through SDL's offscreen driver
// (Mesa's software renderer on a desktop without a GPU): 2 bastions, 40 figures of 12
// parts, 150 arrows in flight, 400 wall pieces, 300 particles, shadows on. Reports the
// median frame time, draw calls, the cores the machine has and the llvmpipe thread
// setting (run again with LP_NUM_THREADS=2 to compare), and heap allocations per frame.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/testing/TestApp.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshBuilder;
namespace Primitives = engine::Primitives;
using engine::Vector3;

// Flies along a parabola and starts again, as arrows in a volley do.
class Flight : public engine::Behaviour {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    // Fraction of the flight covered, from 0 at `from` up to, but not including, 1 at `to`.
    float phase = 0.0f;

protected:
    void Update() override {
        // Half a flight per second, so each lasts 2 s. fmod keeps the overshoot instead of
        // resetting to 0: at 1/60 s a frame, 0.995 becomes 1.0033 and wraps to 0.0033, so arrows
        // keep their spacing.
        phase = std::fmod(phase + engine::Time::DeltaTime() * 0.5f, 1.0f);
        Vector3 at = from + (to - from) * phase;
        // Adds an arc that is zero at both ends and highest at phase 0.5, where 8 * 0.5 * 0.5
        // lifts the arrow 2 units above the straight line.
        at.y += 8.0f * phase * (1.0f - phase);
        GetTransform().SetPosition(at);
        // Derivative of the position by phase, so the arrow points along its path: the arc adds +8
        // to y at launch, 0 at the top and -8 near landing. Change it together with the arc height
        // above.
        const Vector3 heading = (to - from) + Vector3(0.0f, 8.0f * (1.0f - 2.0f * phase), 0.0f);
        GetTransform().SetRotation(engine::math::LookRotation(heading));
    }
};

// Moves the mesh into shared ownership, so many renderers can hold one copy. It is const because a
// change would show in all of them.
std::shared_ptr<const Mesh> Shared(Mesh mesh) {
    return std::make_shared<Mesh>(std::move(mesh));
}

// Creates one drawable object. The position is relative to the parent if there is one, otherwise
// it is a world position. The returned renderer lets callers adjust shadows, colour or components.
engine::MeshRenderer& Place(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                            const Vector3& position, engine::Transform* parent = nullptr) {
    GameObject& object = GameObject::Create("part");
    if (parent) object.GetTransform().SetParent(parent, false);
    object.GetTransform().SetLocalPosition(position);
    return object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Owns the two materials that the meshes of the scene share. Team colours are set per renderer
// through Recolour, so no further materials are needed.
struct Battle {
    std::shared_ptr<Material> flat = std::make_shared<Material>(engine::Colors::White);
    std::shared_ptr<Material> smooth =
        std::make_shared<Material>(engine::Colors::White, engine::Shading::Smooth);

    void Build() {
        engine::RenderSettings::SetFog(true);
        // The middle of the far army, at z 24, is 50 units from the camera (48 along z, 14 down),
        // so it already stands within the fog range.
        engine::RenderSettings::SetFogStartDistance(40.0f);
        engine::RenderSettings::SetFogEndDistance(120.0f);
        engine::QualitySettings::SetQualityLevel("High");

        GameObject& sun = GameObject::Create("sun");
        sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun.AddComponent<engine::Light>();
        GameObject& eye = GameObject::Create("camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0.0f, 14.0f, -24.0f});
        eye.GetTransform().LookAt({0.0f, 0.0f, 6.0f});
        eye.AddComponent<engine::Camera>().fieldOfView = 60.0f;

        Place(Shared(Primitives::Plane({200.0f, 200.0f})), flat, Vector3(0.0f)).castShadows = false;
        Bastions();
        Figures();
        Arrows();
        Walls();
        Particles();
    }

    void Bastions() {
        // Merges five shapes into one mesh, so a bastion costs one renderer instead of five. The
        // heights stack: a tower 7 high centred at 3.5 ends at y 7, where a cone 2 high centred at
        // 8 begins.
        MeshBuilder builder;
        builder.Add(Primitives::Box({8.0f, 5.0f, 5.0f}), MeshBuilder::Placement({0.0f, 2.5f, 0.0f}))
            .Add(Primitives::Cylinder(1.4f, 7.0f, 12), MeshBuilder::Placement({-4.0f, 3.5f, 0.0f}))
            .Add(Primitives::Cylinder(1.4f, 7.0f, 12), MeshBuilder::Placement({4.0f, 3.5f, 0.0f}))
            .Add(Primitives::Cone(1.7f, 2.0f, 12), MeshBuilder::Placement({-4.0f, 8.0f, 0.0f}))
            .Add(Primitives::Cone(1.7f, 2.0f, 12), MeshBuilder::Placement({4.0f, 8.0f, 0.0f}));
        const auto bastion = Shared(builder.Build());
        // Each bastion stands behind its own army; the one at negative z takes the player's
        // colour.
        for (float z : {-10.0f, 30.0f}) Recolour(Place(bastion, flat, {0.0f, 0.0f, z}), z < 0.0f);
    }

    // 20 figures a side, each 12 parts on their own transforms, as animated figures are.
    void Figures() {
        // Five meshes serve all 480 parts, so the cost measured comes from the many transforms and
        // renderers, not from distinct geometry.
        const auto torso = Shared(Primitives::Box({0.6f, 0.8f, 0.35f}));
        const auto head = Shared(Primitives::Sphere(0.25f, 10, 6));
        const auto limb = Shared(Primitives::Capsule(0.1f, 0.7f, 8, 2));
        const auto hat = Shared(Primitives::Cone(0.3f, 0.4f, 10));
        const auto bow = Shared(Primitives::Ring(0.4f, 0.03f, 12, 4));
        // Torso, head, hat, arms, legs, bow, hips, forearms, quiver.
        const Vector3 parts[12] = {{0.0f, 1.2f, 0.0f},  {0.0f, 1.85f, 0.0f}, {0.0f, 2.15f, 0.0f},
                                   {-0.4f, 1.2f, 0.0f}, {0.4f, 1.2f, 0.0f},  {-0.15f, 0.4f, 0.0f},
                                   {0.15f, 0.4f, 0.0f}, {0.6f, 1.2f, 0.2f},  {0.0f, 0.8f, 0.0f},
                                   {-0.4f, 0.7f, 0.0f}, {0.4f, 0.7f, 0.0f},  {0.0f, 1.5f, -0.2f}};
        // Paired with `parts` by index, so both arrays must change together. The hips reuse the
        // torso mesh and the quiver reuses the head mesh.
        const std::shared_ptr<const Mesh> meshes[12] = {torso, head, hat,   limb, limb, limb,
                                                        limb,  bow,  torso, limb, limb, head};
        for (int i = 0; i < 40; ++i) {
            const bool player = i < 20;
            GameObject& figure = GameObject::Create("figure");
            // Figures stand one unit apart, x from -9.5 to 9.5. The player's side is staggered
            // over z -4, -3 and -2, while the other side forms a single line at 24.
            figure.GetTransform().SetPosition({-9.5f + static_cast<float>(i % 20), 0.0f,
                                               player ? -4.0f + static_cast<float>(i % 3) : 24.0f});
            for (int p = 0; p < 12; ++p) {
                // Only slot 1, the head, is shaded smoothly; the quiver has the same mesh but the
                // flat material.
                Recolour(Place(meshes[p], p == 1 ? smooth : flat, parts[p], &figure.GetTransform()), player);
            }
        }
    }

    void Arrows() {
        // Shaft, tip and fletching form one mesh along z. The 90 degree turns about x bring the
        // upright cylinder and cone onto that axis, which Flight then aims along its heading.
        MeshBuilder builder;
        builder
            .Add(Primitives::Cylinder(0.03f, 1.0f, 6),
                 MeshBuilder::Placement({0.0f, 0.0f, 0.0f}, engine::math::Euler({90.0f, 0.0f, 0.0f})))
            .Add(Primitives::Cone(0.06f, 0.15f, 6),
                 MeshBuilder::Placement({0.0f, 0.0f, 0.55f}, engine::math::Euler({90.0f, 0.0f, 0.0f})))
            .Add(Primitives::Wedge({0.02f, 0.1f, 0.2f}), MeshBuilder::Placement({0.0f, 0.0f, -0.45f}));
        const auto arrow = Shared(builder.Build());
        for (int i = 0; i < 150; ++i) {
            // The origin is only a placeholder: Flight sets the real position on its first Update,
            // during the warm-up frames.
            engine::MeshRenderer& renderer = Place(arrow, flat, Vector3(0.0f));
            auto& flight = renderer.GetGameObject().AddComponent<Flight>();
            // Lanes run from -15 to 14 with five arrows in each. The smaller factor at the landing
            // end narrows the volley from x -9..8.4 to -7.5..7.
            const float lane = static_cast<float>(i % 30) - 15.0f;
            flight.from = {lane * 0.6f, 2.0f, -4.0f};
            flight.to = {lane * 0.5f, 0.5f, 24.0f};
            // Spreads the arrows evenly over the flight, so every frame has some at each stage and
            // the load stays even. Arrows sharing a lane are 0.2 apart.
            flight.phase = static_cast<float>(i) / 150.0f;
        }
    }

    // 4 walls of 100 bricks (10 long, 10 high) between the armies.
    void Walls() {
        const auto brick = Shared(Primitives::Box({0.9f, 0.45f, 0.45f}));
        for (int wall = 0; wall < 4; ++wall) {
            for (int b = 0; b < 100; ++b) {
                // The pitch of 0.92 by 0.46 leaves small gaps between bricks. Brick 37 of wall 1
                // is column 7, row 3, at (0.44, 1.61, 14). A wall is about 9.2 long but the next
                // starts 8 further on, so odd walls stand 4 units deeper to avoid overlapping.
                const Vector3 at(
                    -14.0f + 8.0f * static_cast<float>(wall) + static_cast<float>(b % 10) * 0.92f,
                    0.23f + static_cast<float>(b / 10) * 0.46f, 10.0f + static_cast<float>(wall % 2) * 4.0f);
                Place(brick, flat, at);
            }
        }
    }

    void Particles() {
        for (int i = 0; i < 3; ++i) {
            GameObject& object = GameObject::Create("smoke");
            object.GetTransform().SetPosition({-8.0f + 8.0f * static_cast<float>(i), 0.5f, 12.0f});
            // Turns the local z axis straight up.
            object.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
            auto& system = object.AddComponent<engine::ParticleSystem>();
            system.startLifetime = 1.0f;
            system.rateOverTime = 100.0f;
            system.startSpeed = 3.0f;
            system.startSize = 0.4f;
            system.startColor = engine::Color(0.9f, 0.8f, 0.6f, 0.8f);
            // Running past the 1 s lifetime means the earliest particles have already expired, so
            // births balance deaths from the first measured frame.
            system.Simulate(1.5f);  // in full flow: 100 alive per system
        }
    }

    static void Recolour(engine::MeshRenderer& renderer, bool player) {
        // The colour goes into a per-renderer block because the material is shared: setting it
        // there would recolour every object that uses it.
        engine::MaterialPropertyBlock block;
        block.SetColor("_Color",
                       player ? engine::Colors::FromHex("#3A6FE0") : engine::Colors::FromHex("#D03A3A"));
        renderer.SetPropertyBlock(block);
    }
};

void BattleFrame(benchmark::State& state) {
    engine::WindowSettings settings;
    settings.width = 720;
    settings.height = 1280;
    // With vsync on, Present could wait for the display and hide the real cost of a frame.
    settings.vsync = false;
    settings.offscreen = true;
    // Declared before the app and the battle, so it is destroyed after them and the window still
    // exists while they are torn down.
    engine::Window window(settings);
    if (!window.IsOpen()) {
        state.SkipWithError("no offscreen GL window (needs libegl-mesa0 and libgl1-mesa-dri)");
        return;
    }
    engine::TestApp app;
    app.frameSeconds = 1.0f / 60.0f;
    Battle battle;
    battle.Build();
    // Warms up the scene untimed; glFinish then drains the drawing still queued, so the first
    // measured frame doesn't pay for it.
    app.Step(30);
    glFinish();

    std::vector<double> frames;
    // Reserved before the allocation count is read, so that push_back inside the loop neither
    // allocates nor copies for the first 100000 frames.
    frames.reserve(100000);
    std::vector<double> stepTimes;
    stepTimes.reserve(100000);
    const long before = bench::allocations;

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.Step();
        // Both samples share one start, so the full frame time below includes this step time.
        stepTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        window.Present();
        glFinish();  // the software renderer works on threads: wait for the picture
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const long allocations = bench::allocations - before;  // before the counters below allocate
    // Read once after the loop, so the drawing counters below are not averages over the run.
    const engine::RenderStats& stats = engine::Renderer::Get().Stats();
    // Puts the middle element where a full sort would, without sorting the rest. For an even count
    // it is the upper middle: of 4 frames, index 2, the third smallest. Unlike a mean, the median
    // is barely moved by a few slow frames.
    std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2),
                     frames.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    std::nth_element(stepTimes.begin(), stepTimes.begin() + static_cast<std::ptrdiff_t>(stepTimes.size() / 2),
                     stepTimes.end());
    // The engine's own frame with the GL calls, before presenting and waiting for the picture.
    state.counters["median_engine_frame_ms"] = stepTimes[stepTimes.size() / 2];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["shadow_draw_calls"] = stats.shadowDrawCalls;
    state.counters["meshes_drawn"] = stats.meshesDrawn;
    state.counters["shadow_casters"] = stats.shadowCasters;
    state.counters["particles"] = stats.particles;
    state.counters["triangles"] = stats.triangles;
    state.counters["cores"] = std::thread::hardware_concurrency();
    const char* threads = std::getenv("LP_NUM_THREADS");
    // When the variable is unset, the hardware thread count is reported instead; text that isn't a
    // number gives 0.
    state.counters["lp_num_threads"] = threads ? std::atof(threads) : std::thread::hardware_concurrency();
    // A mean per iteration, covering Present as well as the engine's step.
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
// The longer minimum time collects more frames for the medians.
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
