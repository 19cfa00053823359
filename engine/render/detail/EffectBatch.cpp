#include "engine/render/detail/EffectBatch.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine::detail {

void EffectBatch::Clear() {
    vertices.clear();
    ranges.clear();
    particles = 0;
}

// Must run before Quad, which extends the last range. The tint is multiplied into the vertices, so
// a red and a blue trail with the same texture can share one range.
void EffectBatch::Begin(const Material* material, bool round) {
    const Texture* texture = material ? material->mainTexture.get() : nullptr;
    tint = material ? material->color : Color(1.0f);
    round = round && !texture;
    const int first = static_cast<int>(vertices.size());
    if (!ranges.empty() && ranges.back().texture == texture && ranges.back().round == round) return;
    ranges.push_back({first, 0, texture, round});
}

void EffectBatch::Quad(const Vector3 (&corners)[4], const Color (&colors)[4]) {
    static constexpr Vector2 Uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    static constexpr int Order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : Order) vertices.push_back({corners[i], colors[i] * tint, Uvs[i]});
    ranges.back().count += 6;
}

void EffectBatch::AddParticles(const ParticleSystem& system, const CameraPass& pass) {
    // Returning before Begin avoids leaving an empty range behind.
    if (system.ParticleCount() == 0) return;
    Begin(system.material.get(), true);
    const bool local = system.simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4& toWorld = system.GetTransform().LocalToWorldMatrix();
    for (const Particle& p : system.Particles()) {
        const Vector3 centre = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
        const Vector3 right = pass.right * (p.size * 0.5f);
        const Vector3 up = pass.up * (p.size * 0.5f);
        Quad({centre - right - up, centre + right - up, centre + right + up, centre - right + up},
             {p.color, p.color, p.color, p.color});
    }
    particles += system.ParticleCount();
}

void EffectBatch::AddTrail(const TrailRenderer& trail, const CameraPass& pass) {
    ribbon.clear();
    const float life = std::max(trail.time, 1e-4f);
    const auto point = [&](const Vector3& position, float age) {
        // Fades by age: with a time of 2, an age of 0.5 gives t = 0.25, so a width going from 1 to
        // 0 is 0.75 here. The floor on life prevents division by zero.
        const float t = std::clamp(age / life, 0.0f, 1.0f);
        ribbon.push_back({position, trail.startWidth + (trail.endWidth - trail.startWidth) * t,
                          trail.startColor + (trail.endColor - trail.startColor) * t});
    };
    // Newest first, starting at the object itself so the ribbon never lags behind it.
    point(trail.GetTransform().Position(), 0.0f);
    for (int i = trail.PositionCount() - 1; i >= 0; --i) point(trail.GetPosition(i), trail.Age(i));
    if (ribbon.size() < 2) return;
    Begin(trail.material.get(), false);
    Ribbon(ribbon, false, pass);
}

void EffectBatch::AddLine(const LineRenderer& line, const CameraPass& pass) {
    const int count = line.PositionCount();
    if (count < 2) return;
    ribbon.clear();
    const Matrix4& toWorld = line.GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < count; ++i) {
        // Blends by point index, not by length: five points get 0, 0.25, 0.5, 0.75 and 1. The
        // check for two points keeps the divisor above zero.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 p = line.GetPosition(i);
        ribbon.push_back({line.useWorldSpace ? p : Vector3(toWorld * Vector4(p, 1.0f)),
                          line.startWidth + (line.endWidth - line.startWidth) * t,
                          line.startColor + (line.endColor - line.startColor) * t});
    }
    Begin(line.material.get(), false);
    Ribbon(ribbon, line.loop, pass);
}

// Needs at least two points, which both callers check; with none, n - 1 would wrap around.
void EffectBatch::Ribbon(std::span<const RibbonPoint> points, bool loop, const CameraPass& pass) {
    const size_t n = points.size();
    // Each point's sideways offset: across its direction of travel, as seen from the camera.
    const auto side = [&](size_t i) {
        const size_t previous = i > 0 ? i - 1 : (loop ? n - 1 : 0);
        const size_t next = i + 1 < n ? i + 1 : (loop ? 0 : n - 1);
        const Vector3 along = points[next].position - points[previous].position;
        Vector3 across = glm::cross(along, pass.position - points[i].position);
        const float length = glm::length(across);
        // The cross product vanishes when neighbours coincide or the ribbon runs straight towards
        // the camera; the camera's right then gives it a width.
        across = length > 1e-6f ? across / length : pass.right;
        return across * (points[i].width * 0.5f);
    };
    // Four points make three segments, or four in a loop, where the last joins point 3 to point 0.
    const size_t segments = loop ? n : n - 1;
    Vector3 sideA = side(0);
    for (size_t s = 0; s < segments; ++s) {
        const size_t b = (s + 1) % n;
        const Vector3 sideB = side(b);
        const RibbonPoint& pa = points[s];
        const RibbonPoint& pb = points[b];
        Quad({pa.position - sideA, pa.position + sideA, pb.position + sideB, pb.position - sideB},
             {pa.color, pa.color, pb.color, pb.color});
        // Neighbouring quads share the same edge, so the ribbon has no gaps at its bends.
        sideA = sideB;
    }
}

}  // namespace engine::detail
