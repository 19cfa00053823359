#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Misuse.h"
#include "engine/render/Renderer.h"

namespace engine {

void LineRenderer::OnEnable() {
    Renderer::Get().Register(*this);
}

void LineRenderer::OnDisable() {
    Renderer::Get().Unregister(*this);
}

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0, since casting it to size_t would ask for a huge list. Points
    // below the new count keep their values.
    positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0.0f));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) {
        ReportMisuse({"LineRenderer", Name()}, "call SetPositionCount first", "no point {} (it has {})",
                     index, PositionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3(0.0f);
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> values) {
    positions.assign(values.begin(), values.end());
}

}  // namespace engine
