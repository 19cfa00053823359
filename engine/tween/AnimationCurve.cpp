/*
 * Evaluates a curve through time-sorted keys by cubic Hermite interpolation. Constructors and
 * AddKey end in Prepare, which sorts the keys and replaces Auto tangents with slopes from the
 * neighbouring keys. Evaluate relies on both: it finds its segment by binary search and multiplies
 * by the tangents, which must be finite by then.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list) : keys(list) {
    Prepare();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> list) : keys(std::move(list)) {
    Prepare();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time get a flat slope instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key with the same time as existing ones goes after them. The stable sort in Prepare keeps
    // that order, so the index taken here remains right.
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    const auto index = at - keys.begin();
    keys.insert(at, key);
    Prepare();
    return static_cast<int>(index);
}

float AnimationCurve::Slope(size_t i) const {
    // Automatic tangents: the slope between the neighbours, flat at the ends.
    if (i == 0 || i + 1 >= keys.size()) return 0.0f;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i + 1];
    // For keys (0, 0), (1, 5) and (2, 4) the middle slope is (4 - 0) / (2 - 0) = 2.
    return b.time != a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
}

void AnimationCurve::Prepare() {
    // Must come before the loop, since Slope takes the neighbours by index.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (size_t i = 0; i < keys.size(); ++i) {
        const float slope = Slope(i);
        if (std::isinf(keys[i].inTangent)) keys[i].inTangent = slope;
        if (std::isinf(keys[i].outTangent)) keys[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two range checks above ensure that this is neither the first key nor the end, so the key
    // before it exists.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs 0 to 1, hence the factor span. Linear(0, 0, 2,
    // 10) read at 1 has slope 5 and s = 0.5: 0 + 0.125 * 2 * 5 + 0.5 * 10 - 0.125 * 2 * 5 = 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::EvaluateNormalized(float t) const {
    // Without keys the progress passes through unchanged, which amounts to a linear ease.
    if (keys.empty()) return t;
    const float first = keys.front().time;
    return Evaluate(first + t * (keys.back().time - first));
}

}  // namespace engine
