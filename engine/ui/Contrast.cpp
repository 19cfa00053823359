#include "engine/ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace engine::Contrast {

namespace {
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float Luminance(const Color& color) {
    return 0.2126f * Linear(color.x) + 0.7152f * Linear(color.y) + 0.0722f * Linear(color.z);
}

float Ratio(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(const Color& top, const Color& bottom) {
    const float alpha = std::clamp(top.w, 0.0f, 1.0f);
    return Color(Vector3(top) * alpha + Vector3(bottom) * (1.0f - alpha), 1.0f);
}

}  // namespace engine::Contrast
