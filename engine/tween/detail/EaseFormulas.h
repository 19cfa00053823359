#pragma once
// The easing formulas, inline for the tween update loop; Easing::Evaluate is the public door.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine::detail::easing {

// Sets how far the back curves swing past their ends: InBack dips to about -0.1 before rising to
// 1.
constexpr float Overshoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

inline float OutBounce(float t) {
    constexpr float Steepness = 7.5625f;
    constexpr float Span = 2.75f;
    if (t < 1.0f / Span) return Steepness * t * t;
    if (t < 2.0f / Span) {
        t -= 1.5f / Span;
        return Steepness * t * t + 0.75f;
    }
    if (t < 2.5f / Span) {
        t -= 2.25f / Span;
        return Steepness * t * t + 0.9375f;
    }
    t -= 2.625f / Span;
    return Steepness * t * t + 0.984375f;
}

inline float InElastic(float t) {
    // The formula gives about -0.0005 at t = 0, so both ends are pinned to exact values.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at its peak when t = 1, which makes the curve arrive
    // at 1.
    const float s = ElasticPeriod / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * math::Pi / ElasticPeriod);
}

// Every In-Out ease is its In half played twice, the second mirrored.
template <class In>
inline float InOut(float t, In in) {
    // With InQuad, t = 0.75 takes the second half: in(0.5) is 0.25, so the result is 1 - 0.125 =
    // 0.875. Both halves give 0.5 at the middle provided in(1) is 1.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

template <class In>
inline float Out(float t, In in) {
    // Runs the In curve backwards and upside down: with InQuad, t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0f - in(1.0f - t);
}

inline float InSine(float t) {
    return 1.0f - std::cos(t * math::Pi * 0.5f);
}
inline float InQuad(float t) {
    return t * t;
}
inline float InCubic(float t) {
    return t * t * t;
}
inline float InQuart(float t) {
    return t * t * t * t;
}
inline float InQuint(float t) {
    return t * t * t * t * t;
}
inline float InExpo(float t) {
    // The power alone would start at 2^-10, about 0.001, so zero is returned outright to avoid a
    // small jump.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
inline float InCirc(float t) {
    // The clamp keeps the root's argument from going negative, and the result from becoming NaN,
    // if t lands slightly above 1.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
inline float InBack(float t) {
    // Negative until t reaches about 0.63: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}
inline float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

}  // namespace engine::detail::easing

namespace engine::detail {

/// The eased value of `t`; inline so the update loop needs no call for it.
inline float EaseValue(Ease ease, float t) {
    using namespace easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * math::Pi * 0.5f);
        case Ease::InOutSine:
            // Equals InOut(t, InSine) with a single cosine: t = 0.25 gives about 0.146 either way.
            return 0.5f * (1.0f - std::cos(math::Pi * t));
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(t, InCubic);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(t, InQuart);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(t, InQuint);
        case Ease::InOutQuint:
            return InOut(t, InQuint);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : Out(t, InExpo);
        case Ease::InOutExpo:
            return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(t, InCirc);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(t, InBack);
        case Ease::InOutBack:
            return InOut(t, InBack);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(t, InElastic);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
        case Ease::Curve:
            // Only the ease and t arrive here, not the curve's keys, so progress passes through
            // unchanged.
            return t;
    }
    // Reached only by a value outside the listed cases, which then behaves as linear.
    return t;
}

}  // namespace engine::detail
