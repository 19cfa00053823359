#include "game/Scenes/SkinTowerTemplate.h"

#include <memory>

#include "engine/figures/PartCache.h"
#include "engine/figures/Parts.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Primitives.h"

namespace Scenes {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;
using engine::figures::At;
namespace Primitives = engine::Primitives;
using Look = SkinSettings::TowerLook;

namespace {

// The bastion's footprint: the merge board and the tower's collider are built to it.
constexpr float Width = 5.0f;
constexpr float Depth = 8.0f;

/// One shape step of a tower: the parts it adds for `look` at `height`.
struct Shape {
    MeshBuilder& parts;
    const Look& look;
    float height;

    void Walls(float inset = 0.0f) const {
        parts.Add(Primitives::Box({Width - inset, height, Depth - inset}), At({0.0f, height * 0.5f, 0.0f}),
                  look.body);
    }
    /// A thin band around the walls at `y`.
    void Band(float y, float thickness, float grow) const {
        parts.Add(Primitives::Box({Width + grow, thickness, Depth + grow}), At({0.0f, y, 0.0f}), look.trim);
    }
    /// Calls `each` at points every `step` along the top rim of the walls.
    template <class Each>
    void AlongRim(float step, Each each) const {
        const float hx = Width * 0.5f, hz = Depth * 0.5f;
        for (float z = -hz; z <= hz + 0.01f; z += step) {
            each(Vector3(-hx, height, z));
            each(Vector3(hx, height, z));
        }
        for (float x = -hx + step; x < hx - 0.01f; x += step) {
            each(Vector3(x, height, -hz));
            each(Vector3(x, height, hz));
        }
    }
    /// Square teeth on the rim, every `step`.
    void Merlons(float step, float size, const Color& colour) const {
        AlongRim(step, [&](Vector3 at) {
            parts.Add(Primitives::Box(Vector3(size, size, size)), At(at + Vector3(0.0f, size * 0.5f, 0.0f)),
                      colour);
        });
    }
    /// Round towers at the four corners, `rise` above the roof, each under a cone.
    void CornerTurrets(float radius, float rise, float roof) const {
        for (float x : {-Width * 0.5f, Width * 0.5f})
            for (float z : {-Depth * 0.5f, Depth * 0.5f}) {
                const float top = height + rise;
                parts.Add(Primitives::Cylinder(radius, top, 12), At({x, top * 0.5f, z}), look.trim);
                parts.Add(Primitives::Cone(radius * 1.25f, roof, 12), At({x, top + roof * 0.5f, z}),
                          look.top);
            }
    }
};

void Keep(const Shape& s) {
    s.Walls();
}

void Stone(const Shape& s) {
    s.Walls();
    for (float y = 1.0f; y < s.height - 0.3f; y += 1.2f) s.Band(y, 0.12f, 0.06f);
    s.Merlons(1.0f, 0.45f, s.look.trim);
    s.CornerTurrets(0.75f, 0.5f, 1.2f);
}

void Timber(const Shape& s) {
    s.Walls(0.4f);
    constexpr float Log = 0.3f;
    s.AlongRim(2.0f * Log, [&](Vector3 at) {
        const float tall = s.height + 0.35f;
        s.parts.Add(Primitives::Cylinder(Log, tall, 8), At({at.x, tall * 0.5f, at.z}), s.look.body);
        s.parts.Add(Primitives::Cone(Log, 0.5f, 8), At({at.x, tall + 0.25f, at.z}), s.look.top);
    });
    for (float y : {0.8f, s.height - 0.6f}) s.Band(y, 0.18f, 0.7f);
}

void Ice(const Shape& s) {
    s.Walls();
    s.Band(s.height - 0.3f, 0.2f, 0.2f);
    s.Band(0.1f, 0.2f, 0.3f);
    for (float x : {-Width * 0.5f, Width * 0.5f})
        for (float z : {-Depth * 0.5f, Depth * 0.5f}) {
            s.parts.Add(Primitives::Cone(0.55f, 2.6f, 6), At({x, s.height + 0.9f, z}), s.look.top);
            s.parts.Add(Primitives::Cone(0.35f, 1.6f, 6),
                        At({x * 0.8f, s.height + 0.4f, z * 1.08f}, {0, 0, 12}), s.look.trim);
            s.parts.Add(Primitives::Cone(0.4f, 1.8f, 6), At({x * 1.1f, 0.9f, z * 0.85f}, {0, 0, -8}),
                        s.look.top);
        }
}

void Gold(const Shape& s) {
    s.Walls();
    s.Band(s.height - 0.3f, 0.24f, 0.16f);
    s.Band(0.15f, 0.3f, 0.2f);
    s.Band(s.height * 0.5f, 0.1f, 0.08f);
    for (float x : {-Width * 0.5f, Width * 0.5f})
        for (float z : {-Depth * 0.5f, Depth * 0.5f}) {
            s.parts.Add(Primitives::Cylinder(0.6f, 0.8f, 12), At({x, s.height + 0.4f, z}), s.look.body);
            s.parts.Add(Primitives::Sphere(0.7f, 12, 8), At({x, s.height + 0.9f, z}), s.look.trim);
            s.parts.Add(Primitives::Cone(0.12f, 0.6f, 6), At({x, s.height + 1.8f, z}), s.look.top);
        }
}

void Dark(const Shape& s) {
    s.Walls();
    for (float y = 0.9f; y < s.height - 0.3f; y += 1.4f) s.Band(y, 0.1f, 0.05f);
    s.Merlons(1.25f, 0.4f, s.look.body);
    s.AlongRim(1.25f, [&](Vector3 at) {
        s.parts.Add(Primitives::Cone(0.14f, 0.8f, 6), At(at + Vector3(0.0f, 0.8f, 0.0f)), s.look.top);
    });
    s.Band(s.height - 0.25f, 0.1f, 0.12f);
}

void Sand(const Shape& s) {
    s.Walls();
    const float step = s.height / 3.0f;
    for (int i = 0; i < 2; ++i) {
        const float grow = 1.0f - 0.45f * static_cast<float>(i);
        const float y = step * (static_cast<float>(i) + 0.5f);
        s.parts.Add(Primitives::Box({Width + grow, step, Depth + grow}), At({0.0f, y, 0.0f}),
                    i == 0 ? s.look.trim : s.look.body);
    }
    s.Band(s.height - 0.3f, 0.2f, 0.1f);
    s.Merlons(1.6f, 0.5f, s.look.top);
}

}  // namespace

engine::GameObject& SkinTowerTemplate::Build(const Look& look, float height) {
    engine::GameObject& tower = engine::GameObject::Create("Skin Tower");
    MeshBuilder parts;
    const Shape shape{parts, look, height};
    switch (look.style) {
        case SkinSettings::TowerStyle::Keep:
            Keep(shape);
            break;
        case SkinSettings::TowerStyle::Stone:
            Stone(shape);
            break;
        case SkinSettings::TowerStyle::Timber:
            Timber(shape);
            break;
        case SkinSettings::TowerStyle::Ice:
            Ice(shape);
            break;
        case SkinSettings::TowerStyle::Gold:
            Gold(shape);
            break;
        case SkinSettings::TowerStyle::Dark:
            Dark(shape);
            break;
        case SkinSettings::TowerStyle::Sand:
            Sand(shape);
            break;
    }
    engine::figures::Draw(tower, parts, engine::figures::PartCache::SharedMaterial());
    return tower;
}

}  // namespace Scenes
