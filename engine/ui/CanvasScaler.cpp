#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const Vector2 reference = glm::max(referenceResolution, Vector2(1.0f));
    // Blending in log space keeps a window twice as wide and half as tall at scale 1.
    const float logWidth = std::log2(std::max(screen.x, 1.0f) / reference.x);
    const float logHeight = std::log2(std::max(screen.y, 1.0f) / reference.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
