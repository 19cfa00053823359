#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

/// A curve given as key points, joined by cubic Hermite segments. Level data uses it for
/// custom easings (a tween reads it over its first to last key's time) and for tables such
/// as force by distance. Before the first key and after the last the end values hold.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve through `keys`, sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// The value at `time`.
    float Evaluate(float time) const;
    /// The value at `t` in 0..1 of the span from the first key to the last.
    float EvaluateNormalized(float t) const;

    /// Adds a key, keeping the keys sorted; returns its index.
    int AddKey(Keyframe key);
    /// The keys, sorted by time, their automatic tangents filled in.
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// How many keys there are.
    int Length() const { return static_cast<int>(keys.size()); }

private:
    void Prepare();
    float Slope(std::size_t index) const;

    std::vector<Keyframe> keys;
};

}  // namespace engine
