#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/detail/CameraPass.h"

namespace engine {
class LineRenderer;
class Material;
class ParticleSystem;
class Texture;
class TrailRenderer;
}  // namespace engine

namespace engine::detail {

/// A corner of a camera-facing effect triangle, in world space.
struct EffectVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

/// Consecutive effect triangles drawn with one texture.
struct EffectRange {
    int first = 0;
    int count = 0;
    const Texture* texture = nullptr;
    /// Soft round dots (particles without a texture).
    bool round = false;
};

/// The camera-facing geometry of particles, trails and lines for one camera, built on
/// the CPU each frame into storage that is kept from frame to frame.
class EffectBatch {
public:
    void Clear();
    void AddParticles(const ParticleSystem& system, const CameraPass& pass);
    void AddTrail(const TrailRenderer& trail, const CameraPass& pass);
    void AddLine(const LineRenderer& line, const CameraPass& pass);

    const std::vector<EffectVertex>& Vertices() const { return vertices; }
    const std::vector<EffectRange>& Ranges() const { return ranges; }
    int Particles() const { return particles; }

private:
    struct RibbonPoint {
        Vector3 position;
        float width;
        Color color;
    };

    void Begin(const Material* material, bool round);
    void Quad(const Vector3 (&corners)[4], const Color (&colors)[4]);
    void Ribbon(std::span<const RibbonPoint> points, bool loop, const CameraPass& pass);

    std::vector<EffectVertex> vertices;
    std::vector<EffectRange> ranges;
    std::vector<RibbonPoint> ribbon;
    Color tint{1.0f};
    int particles = 0;
};

}  // namespace engine::detail
