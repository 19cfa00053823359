// A showcase of the renderer: every procedural mesh lit by the sun with shadows and
// fog, a merged figure with per-part colours, recoloured copies sharing one material,
// a transparent ball, a balloon half deflated by its blend shape, a fountain of
// particles, a trail behind an orbiting ball, an aiming line, and a second camera's
// picture shown on a screen.
#include <cmath>
#include <memory>

#include "app/DemoScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TrailRenderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshBuilder;
namespace Primitives = engine::Primitives;
using engine::Vector3;

// Fog and both the sky behind the main camera and the far ground meet in this colour, which hides
// where the field ends.
constexpr Color Sky{0.62f, 0.78f, 0.92f, 1.0f};

/// Turns its object about +Y.
class Spinner : public engine::Behaviour {
public:
    // A negative value turns the object the other way.
    float degreesPerSecond = 45.0f;

protected:
    void Update() override {
        // Scaling by the frame time keeps the speed the same at any frame rate: 45 degrees per
        // second is 0.75 degrees in a frame of 1/60 s.
        GetTransform().Rotate({0.0f, degreesPerSecond * engine::Time::DeltaTime(), 0.0f});
    }
};

/// Circles a centre point, so that its trail draws a ring.
class Orbiter : public engine::Behaviour {
public:
    Vector3 centre{0.0f};
    float radius = 2.0f;
    float speed = 2.5f;

protected:
    void Update() override {
        // Taken from the game time rather than summed up per frame, so the orbit cannot drift. At
        // speed 2.5 a circle takes about 2.5 s.
        const float angle = engine::Time::GameTime() * speed;
        // The height swings between 0.2 and 1.0. It uses twice the angle, so there are two full
        // bobs per circle and the path closes on itself.
        GetTransform().SetPosition(centre + Vector3(std::cos(angle) * radius,
                                                    0.6f + 0.4f * std::sin(angle * 2.0f),
                                                    std::sin(angle) * radius));
    }
};

// Each call makes a new material; objects that are to share one must be handed the same pointer.
std::shared_ptr<Material> Paint(const Color& color, engine::Shading shading = engine::Shading::Flat) {
    return std::make_shared<Material>(color, shading);
}

// Returns the renderer, so that callers can switch off shadows, set a property block or reach the
// game object to add more components.
engine::MeshRenderer& Place(const char* name, std::shared_ptr<const Mesh> mesh,
                            std::shared_ptr<Material> material, const Vector3& position,
                            const Vector3& euler = Vector3(0.0f)) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    return object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// A little archer: body, head, hood, bow and quiver merged into one mesh.
std::shared_ptr<Mesh> Archer(const Color& cloth) {
    // A plain box, scaled below into the flat 0.7 by 0.04 base plate.
    const Mesh box = Primitives::Box();
    MeshBuilder builder;
    // Primitives are centred on their placement, so the 1.1 high body at 0.55 stands with its foot
    // at height 0. Hood and base are darker shades of the cloth, so one colour argument sets all
    // three.
    builder.Add(Primitives::Capsule(0.28f, 1.1f, 10, 3), MeshBuilder::Placement({0.0f, 0.55f, 0.0f}), cloth)
        .Add(Primitives::Sphere(0.22f, 10, 6), MeshBuilder::Placement({0.0f, 1.3f, 0.0f}),
             engine::Colors::FromHex("#F2C9A0"))
        .Add(Primitives::Cone(0.26f, 0.35f, 10), MeshBuilder::Placement({0.0f, 1.55f, 0.0f}), cloth * 0.7f)
        .Add(Primitives::Ring(0.45f, 0.035f, 16, 5),
             MeshBuilder::Placement({0.35f, 0.8f, 0.15f}, engine::math::Euler({0.0f, 0.0f, 90.0f}),
                                    {1.0f, 1.0f, 0.55f}),
             engine::Colors::FromHex("#7A4A22"))
        .Add(Primitives::Cylinder(0.1f, 0.6f, 8),
             MeshBuilder::Placement({-0.1f, 0.85f, -0.3f}, engine::math::Euler({20.0f, 0.0f, 0.0f})),
             engine::Colors::FromHex("#5B3A1E"))
        .Add(box, MeshBuilder::Placement({0.0f, 0.02f, 0.0f}, engine::math::Identity(), {0.7f, 0.04f, 0.7f}),
             cloth * 0.5f);
    return std::make_shared<Mesh>(builder.Build());
}

// A bastion tower: a stone drum, a wedge roof ring of merlons and a flag pole.
std::shared_ptr<Mesh> Tower(const Color& banner) {
    MeshBuilder builder;
    const Color stone = engine::Colors::FromHex("#B8B2A6");
    // Four units high and centred at 2, the drum reaches from the ground to height 4.
    builder.Add(Primitives::Cylinder(1.0f, 4.0f, 10), MeshBuilder::Placement({0.0f, 2.0f, 0.0f}), stone);
    // At 4.2, half of its 0.4 height above the drum, each merlon stands right on top of it.
    const Mesh merlon = Primitives::Box({0.35f, 0.4f, 0.35f});
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees go once round the rim without placing a merlon twice.
        const float angle = static_cast<float>(i) * engine::math::Pi / 4.0f;
        builder.Add(merlon, MeshBuilder::Placement({std::cos(angle) * 0.85f, 4.2f, std::sin(angle) * 0.85f}),
                    stone);
    }
    // The pole runs from 4.0 to 5.6. The flag is 0.7 long and shifted by half of that, so its edge
    // starts at the pole instead of being pierced in the middle.
    builder
        .Add(Primitives::Cylinder(0.04f, 1.6f, 6), MeshBuilder::Placement({0.0f, 4.8f, 0.0f}), stone * 0.6f)
        .Add(Primitives::Wedge({0.05f, 0.4f, 0.7f}), MeshBuilder::Placement({0.0f, 5.35f, 0.35f}), banner);
    return std::make_shared<Mesh>(builder.Build());
}

void BuildLightAndSettings() {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(Sky);
    // The three pairs of towers are about 21, 29 and 38 units from the camera, all between start
    // and end, so each pair looks paler than the one before.
    engine::RenderSettings::SetFogStartDistance(12.0f);
    engine::RenderSettings::SetFogEndDistance(48.0f);
    engine::RenderSettings::SetAmbientLight({0.45f, 0.48f, 0.56f, 1.0f});
    engine::QualitySettings::SetQualityLevel("High");
    engine::QualitySettings::SetShadowDistance(40.0f);

    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({38.0f, -62.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.intensity = 1.1f;
    light.shadows = engine::LightShadows::Soft;

    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0.0f, 9.0f, -9.5f});
    eye.GetTransform().LookAt({0.0f, 0.3f, 4.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 55.0f;
    camera.backgroundColor = Sky;
}

void BuildShapes() {
    // Centred at z = 20, the field runs on to z = 80, well past the end of the fog, so its far
    // edge is not seen.
    Place("Ground", std::make_shared<Mesh>(Primitives::Plane({120.0f, 120.0f}, 4)),
          Paint(engine::Colors::FromHex("#7DB35A")), {0.0f, 0.0f, 20.0f})
        .castShadows = false;
    // Every primitive in a row, smooth ones beside flat ones.
    const auto smooth = engine::Shading::Smooth;
    // Here and below, y is about half the shape's height, which makes the shape rest on the
    // ground.
    Place("Box", std::make_shared<Mesh>(Primitives::Box()), Paint(engine::Colors::FromHex("#E0703A")),
          {-2.7f, 0.5f, 0.0f}, {0.0f, 25.0f, 0.0f});
    Place("Sphere", std::make_shared<Mesh>(Primitives::Sphere(0.55f, 20, 14)),
          Paint(engine::Colors::FromHex("#3A8FE0"), smooth), {-0.9f, 0.55f, 0.0f});
    Place("Cylinder", std::make_shared<Mesh>(Primitives::Cylinder(0.45f, 1.2f, 14)),
          Paint(engine::Colors::FromHex("#E0C53A")), {0.9f, 0.6f, 0.0f});
    Place("Capsule", std::make_shared<Mesh>(Primitives::Capsule(0.35f, 1.4f, 16, 5)),
          Paint(engine::Colors::FromHex("#9B59D0"), smooth), {2.7f, 0.7f, 0.0f});
    Place("Cone", std::make_shared<Mesh>(Primitives::Cone(0.5f, 1.2f, 12)),
          Paint(engine::Colors::FromHex("#D04A5A")), {-2.7f, 0.6f, 1.8f});
    // The ring alone gets a Spinner; the chain goes through the game object because Place returns
    // a renderer.
    Place("Ring", std::make_shared<Mesh>(Primitives::Ring(0.45f, 0.14f, 20, 8)),
          Paint(engine::Colors::FromHex("#3AC09B"), smooth), {-0.9f, 0.6f, 1.8f}, {70.0f, 0.0f, 0.0f})
        .GetGameObject()
        .AddComponent<Spinner>();
    Place("Wedge", std::make_shared<Mesh>(Primitives::Wedge({0.9f, 0.9f, 1.2f})),
          Paint(engine::Colors::FromHex("#8C6A4A")), {0.9f, 0.45f, 1.8f}, {0.0f, 150.0f, 0.0f});
    // Lifted by 0.01, since at the ground's own height the two flat surfaces would flicker through
    // each other.
    Place("Tile", std::make_shared<Mesh>(Primitives::Plane({1.2f, 1.2f}, 2)),
          Paint(engine::Colors::FromHex("#F4F0E6")), {2.7f, 0.01f, 1.8f});

    // A battlement in the foreground: one brick mesh and material, drawn as one batch.
    auto brick = std::make_shared<Mesh>(Primitives::Box({0.9f, 0.5f, 0.6f}));
    auto stone = Paint(engine::Colors::FromHex("#C9C1B0"));
    for (int i = 0; i < 14; ++i) {
        const float x = -3.9f + 0.6f * static_cast<float>(i);
        // Even bricks lie in the lower course at 0.25, odd ones in the upper at 0.75. Upper bricks
        // are 1.2 apart and 0.9 wide, which leaves gaps of 0.3 as the battlement's notches.
        Place("Brick", brick, stone, {x, 0.25f + 0.5f * static_cast<float>(i % 2), -2.6f});
        // Closes the lower course: a brick at x and one at x + 0.3 together cover 1.2, exactly the
        // distance to the next even brick.
        if (i % 2 == 0) Place("Brick", brick, stone, {x + 0.3f, 0.25f, -2.6f});
    }

    // One shared material, each copy recoloured by its own override block.
    auto shared = Paint(engine::Colors::White);
    // White cloth leaves the choice of colour to the property blocks below.
    auto figure = Archer(engine::Colors::White);
    for (int i = 0; i < 5; ++i) {
        // The five stand from x = -2.8 to 2.8 and turn from 160 to 200 degrees, fanned out around
        // the middle one.
        engine::MeshRenderer& archer =
            Place("Archer", figure, shared, {-2.8f + 1.4f * static_cast<float>(i), 0.0f, 4.0f},
                  {0.0f, 180.0f + 10.0f * static_cast<float>(i - 2), 0.0f});
        engine::MaterialPropertyBlock block;
        // Copies take turns between the two property names, so both ways of setting the tint are
        // on show. The hues run from 0.58 to 0.98 and stay below the wrap at 1.
        block.SetColor(i % 2 == 0 ? "_Color" : "_BaseColor",
                       engine::Colors::FromHsv(0.58f + 0.1f * static_cast<float>(i), 0.65f, 0.95f));
        archer.SetPropertyBlock(block);
    }

    // Towers far down the field fade into the fog.
    auto tower = Tower(engine::Colors::FromHex("#D03A3A"));
    auto towerPaint = Paint(engine::Colors::White);
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // The integer division i / 2 puts two towers at each depth, z = 9, 18 and 27, while side
        // sends them left and right.
        Place("Tower", tower, towerPaint, {side * 5.0f, 0.0f, 9.0f + 9.0f * static_cast<float>(i / 2)});
    }
}

void BuildBalloonAndGlass() {
    auto balloon = std::make_shared<Mesh>(Primitives::Sphere(0.6f, 16, 12));
    // A copy, so the balloon's own vertices stay round and both meshes have the same vertices in
    // the same order, as a blend shape needs.
    Mesh deflated = *balloon;
    std::vector<engine::Vertex> sagging = deflated.Vertices();
    for (engine::Vertex& vertex : sagging) {
        // Squashes the ball towards its lower end: the top goes from 0.6 to -0.14, the bottom only
        // from -0.6 to -0.56. The sides bulge by 15 percent to make up for it.
        vertex.position.y = vertex.position.y * 0.35f - 0.35f;
        vertex.position.x *= 1.15f;
        vertex.position.z *= 1.15f;
    }
    deflated.UpdateVertices(sagging);
    balloon->AddBlendShapeFrom("Deflate", deflated);
    engine::MeshRenderer& shown =
        Place("Balloon", balloon, Paint(engine::Colors::FromHex("#F04E8C"), engine::Shading::Smooth),
              {2.9f, 2.6f, 6.5f});
    // Shape 0 is the one just added. At 55 percent the top vertex sits at 0.6 - 0.55 * 0.74, about
    // 0.19.
    shown.SetBlendShapeWeight(0, 55.0f);

    auto glass =
        Paint(engine::Colors::WithAlpha(engine::Colors::FromHex("#A8E6FF"), 0.45f), engine::Shading::Smooth);
    // Goes with the alpha of 0.45 above: the alpha says how much shows through, the flag asks for
    // the blending.
    glass->transparent = true;
    Place("Glass", std::make_shared<Mesh>(Primitives::Sphere(0.8f, 20, 14)), glass, {-2.9f, 2.2f, 6.5f});
}

void BuildEffects() {
    GameObject& fountain = GameObject::Create("Fountain");
    fountain.GetTransform().SetPosition({0.0f, 0.2f, 7.5f});
    // Tips the forward axis up, so that the cone of particles sprays into the air.
    fountain.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto& particles = fountain.AddComponent<engine::ParticleSystem>();
    // With lifetimes of 1.2 to 1.8 s, 90 particles a second keep about 135 in the air.
    particles.rateOverTime = 90.0f;
    particles.startLifetime = {1.2f, 1.8f};
    particles.startSpeed = {5.0f, 7.0f};
    particles.startSize = {0.18f, 0.32f};
    particles.startColor = {engine::Colors::FromHex("#FFE680"), engine::Colors::FromHex("#FF8C40")};
    particles.gravityModifier = 0.8f;
    particles.shape.angle = 14.0f;
    particles.shape.radius = 0.15f;
    particles.simulationSpace = engine::ParticleSimulationSpace::World;
    // Particles hold their colour for the first 70 percent of their life and then fade out, rather
    // than vanishing at once.
    particles.colorOverLifetime = engine::ColorGradient(
        {{0.0f, engine::Colors::White}, {0.7f, engine::Colors::White}, {1.0f, engine::Colors::Clear}});
    // Must follow the settings above. Two seconds are longer than the longest lifetime of 1.8 s,
    // so the number of particles has already levelled off.
    particles.Simulate(2.0f);  // start in full flow

    GameObject& comet = GameObject::Create("Comet");
    auto& orbit = comet.AddComponent<Orbiter>();
    // The same x and z as the fountain, so the comet circles it.
    orbit.centre = {0.0f, 0.0f, 7.5f};
    orbit.radius = 2.2f;
    comet.AddComponent<engine::MeshRenderer>(
        std::make_shared<Mesh>(Primitives::Sphere(0.18f, 10, 6)),
        Paint(engine::Colors::FromHex("#FFFFFF"), engine::Shading::Unlit));
    auto& trail = comet.AddComponent<engine::TrailRenderer>();
    // In 0.8 s the comet turns by 2 radians, so the trail covers about a third of the ring.
    trail.time = 0.8f;
    trail.startWidth = 0.3f;
    trail.startColor = engine::Colors::FromHex("#80E0FF");
    // An alpha of 0 at the end lets the tail dissolve instead of being cut off.
    trail.endColor = engine::Colors::WithAlpha(engine::Colors::FromHex("#4060FF"), 0.0f);

    // An aiming arc, as the bow's trajectory preview draws it.
    GameObject& aim = GameObject::Create("Aim");
    auto& line = aim.AddComponent<engine::LineRenderer>();
    // The points must exist before SetPosition fills them by index.
    line.SetPositionCount(24);
    for (int i = 0; i < 24; ++i) {
        // Divides by 23, one less than the number of points, so that the last one lands exactly on
        // t = 1.
        const float t = static_cast<float>(i) / 23.0f;
        // A parabola from x = -4.5 to 4.5: both ends are at height 0.4, and the middle, t = 0.5,
        // would be at 0.4 + 8 * 0.25 = 2.4.
        line.SetPosition(i, {-4.5f + 9.0f * t, 0.4f + 8.0f * t * (1.0f - t), 9.0f});
    }
    line.startWidth = 0.12f;
    line.endWidth = 0.05f;
    line.startColor = engine::Colors::WithAlpha(engine::Colors::White, 0.95f);
    line.endColor = engine::Colors::WithAlpha(engine::Colors::FromHex("#FFD040"), 0.6f);
}

void BuildScreen() {
    // A second camera films a spinning archer into a texture every frame...
    auto picture = std::make_shared<engine::RenderTexture>(256, 256);
    GameObject& stage = GameObject::Create("Stage");
    // Fifty units down, the stage is hidden from the main camera by the ground. The archer and
    // camera below use world positions, so a new height has to be changed in each of them.
    stage.GetTransform().SetPosition({0.0f, -50.0f, 0.0f});
    Place("Stage Archer", Archer(engine::Colors::FromHex("#3A6FE0")), Paint(engine::Colors::White),
          {0.0f, -50.0f, 0.0f})
        .GetGameObject()
        .AddComponent<Spinner>()
        .degreesPerSecond = 90.0f;
    GameObject& filming = GameObject::Create("Screen Camera");
    // Stands 1.1 above the stage and 2.6 in front of the archer, looking at a point 0.8 above its
    // feet.
    filming.GetTransform().SetPosition({0.0f, -48.9f, -2.6f});
    filming.GetTransform().LookAt({0.0f, -49.2f, 0.0f});
    auto& camera = filming.AddComponent<engine::Camera>();
    camera.fieldOfView = 40.0f;
    // Sends this camera's picture into the texture instead of the window.
    camera.targetTexture = picture;
    camera.backgroundColor = engine::Colors::FromHex("#20283A");

    // ...and a screen on a post shows it.
    auto screen = Paint(engine::Colors::White, engine::Shading::Unlit);
    // The same texture the camera draws into. Camera and material both hold it, so it outlives
    // this function.
    screen->mainTexture = picture;
    // A plane lies flat by default; this turn stands it up with its face to the main camera.
    Place("Screen", std::make_shared<Mesh>(Primitives::Plane({2.2f, 2.2f})), screen, {0.0f, 3.9f, 12.0f},
          {-90.0f, 0.0f, 0.0f});
    // The frame's front is at z = 12.02, just behind the screen at 12.0, so it shows only as a
    // border of 0.15 on each side.
    Place("Screen Frame", std::make_shared<Mesh>(Primitives::Box({2.5f, 2.5f, 0.12f})),
          Paint(engine::Colors::FromHex("#4A3A2A")), {0.0f, 3.9f, 12.08f});
    // The post reaches height 2.8 and the frame begins at 2.65, so they overlap and no gap shows.
    Place("Screen Post", std::make_shared<Mesh>(Primitives::Cylinder(0.12f, 2.8f, 8)),
          Paint(engine::Colors::FromHex("#4A3A2A")), {0.0f, 1.4f, 12.1f});
}

// Registers the scene while the program's constants are initialised; the builders run when the
// lambda is called.
const bool registered = DemoScenes::Add("RenderDemo", [] {
    BuildLightAndSettings();
    BuildShapes();
    BuildBalloonAndGlass();
    BuildEffects();
    BuildScreen();
});

}  // namespace
