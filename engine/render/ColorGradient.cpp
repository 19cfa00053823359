/*
 * Blends linearly between colour keys that the constructor clamps to 0..1 and sorts by time.
 * Evaluate relies on that order: it stops at the first key at or after t.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::vector<Key> newKeys) : keys(std::move(newKeys)) {
    for (Key& key : keys) key.time = std::clamp(key.time, 0.0f, 1.0f);
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color(1.0f);
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            // With keys at 0.2 and 0.6, t = 0.3 lies a quarter of the way from a to b.
            return span > 0.0f ? a.color + (b.color - a.color) * ((t - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

}  // namespace engine
