#include "game/Scenes/BalloonEnvelope.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Primitives.h"

namespace Scenes::BalloonEnvelope {

namespace {

using engine::Vector3;

constexpr int Segments = 24;
constexpr int Rings = 14;
/// Vertex columns per stripe: faces inside a stripe are one colour.
constexpr int StripeColumns = 3;
constexpr float Tallness = 1.15f;
/// How far the lower half narrows towards the mouth.
constexpr float Taper = 0.55f;

float Angle(const Vector3& p) {
    return std::atan2(p.z, p.x);
}

/// The pear: taller than wide, narrowing below the middle.
Vector3 Inflated(const Vector3& unit, float radius) {
    const float below = std::max(-unit.y, 0.0f);
    const float width = 1.0f - Taper * below * below;
    return {unit.x * width * radius, unit.y * Tallness * radius, unit.z * width * radius};
}

/// Emptied: the crown falls onto the mouth and the cloth crumples in folds.
Vector3 Deflated(const Vector3& unit, float radius) {
    const Vector3 full = Inflated(unit, radius);
    const float folds = 0.78f + 0.14f * std::sin(Angle(unit) * 7.0f + unit.y * 5.0f);
    const float y = unit.y > 0.0f ? full.y * 0.25f - 0.35f * radius : full.y * 0.8f - 0.25f * radius * unit.y;
    return {full.x * folds, y, full.z * folds};
}

}  // namespace

engine::Mesh Build(float radius, engine::Color stripe, engine::Color between) {
    const engine::Mesh sphere = engine::Primitives::Sphere(1.0f, Segments, Rings);
    std::vector<engine::Vertex> inflated = sphere.Vertices();
    std::vector<Vector3> deltas(inflated.size());
    std::vector<Vector3> normalDeltas(inflated.size(), Vector3(0.0f));
    const float column = 2.0f * engine::math::Pi / static_cast<float>(Segments);
    for (size_t i = 0; i < inflated.size(); ++i) {
        const Vector3 unit = inflated[i].position;
        const int index = static_cast<int>(std::lround((Angle(unit) + engine::math::Pi) / column));
        inflated[i].color = (index / StripeColumns) % 2 == 0 ? stripe : between;
        inflated[i].position = Inflated(unit, radius);
        deltas[i] = Deflated(unit, radius) - inflated[i].position;
    }
    engine::Mesh envelope(std::move(inflated), sphere.Indices());
    envelope.AddBlendShape(DeflatedName, std::move(deltas), std::move(normalDeltas));
    return envelope;
}

}  // namespace Scenes::BalloonEnvelope
