#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

void TrailRenderer::OnEnable() {
    // Room for a second of points at 60 frames a second, taken when the trail is made, not in flight.
    constexpr size_t TypicalPoints = 64;
    if (points.capacity() < TypicalPoints) points.reserve(TypicalPoints);
    Renderer::Get().Register(*this);
}

void TrailRenderer::OnDisable() {
    Renderer::Get().Unregister(*this);
}

float TrailRenderer::Age(int index) const {
    return Time::GameTime() - points.at(static_cast<size_t>(index)).born;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::GameTime();
    const auto alive =
        std::find_if(points.begin(), points.end(), [&](const Point& p) { return now - p.born < time; });
    points.erase(points.begin(), alive);
    if (!emitting) return;
    const Vector3 here = GetTransform().Position();
    if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance) {
        points.push_back({here, now});
    }
}

}  // namespace engine
