/*
 * Keeps the position and rotation keys of a bone in time order and samples them at any time. Keys
 * enter through InsertKey, whose sorting the binary search in KeyBefore relies on. A sample finds
 * the span around its time, then holds, blends linearly or runs a cubic through four neighbouring
 * keys. Positions and rotations share the cubic as four-component vectors.
 */
#include "engine/anim/BoneTrack.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void InsertKey(std::vector<BoneKey<T>>& keys, float time, const T& value) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), time,
                                     [](const BoneKey<T>& key, float t) { return key.time < t; });
    // A key at exactly the same time is replaced, so times stay strictly increasing and the
    // sampling code never divides by a zero span.
    if (at != keys.end() && at->time == time) {
        at->value = value;
        return;
    }
    keys.insert(at, BoneKey<T>{time, value});
}

// Index of the key at or before `time`; keys must not be empty.
template <class T>
size_t KeyBefore(const std::vector<BoneKey<T>>& keys, float time) {
    // With keys at 0, 1 and 2, time 1 finds the key at 2 and so returns index 1. A time before the
    // first key also returns 0, which callers must tell apart themselves.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const BoneKey<T>& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// Cubic Hermite between keys i and i + 1 of four-component values.
glm::vec4 Hermite(const glm::vec4 p[4], const float t[4], float time) {
    const float span = t[2] - t[1];
    const float s = (time - t[1]) / span;
    const auto tangent = [&](int i) {
        const float width = t[i + 1] - t[i - 1];
        // The slope is taken across both neighbours and scaled to this span. With times 0, 1, 3
        // and values 0, 2, 6, the slope at 1 is 6 / 3 = 2, and over the span of 2 the tangent is
        // 4.
        return width > 0.0f ? (p[i + 1] - p[i - 1]) / width * span : glm::vec4(0.0f);
    };
    const glm::vec4 m1 = tangent(1);
    const glm::vec4 m2 = tangent(2);
    const float s2 = s * s;
    const float s3 = s2 * s;
    // At s = 0 this is exactly p[1] and at s = 1 exactly p[2], so the curve passes through the
    // keys and joins up between spans.
    return (2 * s3 - 3 * s2 + 1) * p[1] + (s3 - 2 * s2 + s) * m1 + (-2 * s3 + 3 * s2) * p[2] + (s3 - s2) * m2;
}

// Four neighbouring keys around the span [i, i + 1], ends repeated.
template <class T, class ToVec>
void Neighbours(const std::vector<BoneKey<T>>& keys, size_t i, ToVec toVec, glm::vec4 p[4], float t[4]) {
    const size_t last = keys.size() - 1;
    // The key i + 1 must exist. With three keys and i = 1 the indices are 0, 1, 2, 2.
    const size_t index[4] = {i == 0 ? 0 : i - 1, i, i + 1, std::min(i + 2, last)};
    for (int k = 0; k < 4; ++k) {
        p[k] = toVec(keys[index[k]].value);
        t[k] = keys[index[k]].time;
    }
    // Repeated ends get a mirrored time so the end tangent is the one-sided difference.
    if (index[0] == index[1]) t[0] = t[1] - (t[2] - t[1]);
    if (index[3] == index[2]) t[3] = t[2] + (t[2] - t[1]);
}

}  // namespace

BoneTrack& BoneTrack::Position(float time, const Vector3& value) {
    InsertKey(positions, time, value);
    return *this;
}

BoneTrack& BoneTrack::Rotation(float time, const Vector3& eulerDegrees) {
    return Rotation(time, math::Euler(eulerDegrees));
}

BoneTrack& BoneTrack::Rotation(float time, const Quaternion& value) {
    // Unit length is enforced on entry, so sampling can return or blend stored keys directly.
    InsertKey(rotations, time, glm::normalize(value));
    return *this;
}

Vector3 BoneTrack::SamplePosition(float time, const Vector3& fallback) const {
    if (positions.empty()) return fallback;
    const size_t i = KeyBefore(positions, time);
    // Holds the first value before the first key and the last value after the last one. Past this
    // line, time lies strictly between keys i and i + 1.
    if (i + 1 >= positions.size() || time <= positions[i].time) return positions[i].value;
    const BoneKey<Vector3>& a = positions[i];
    const BoneKey<Vector3>& b = positions[i + 1];
    switch (interpolation) {
        case Interpolation::Step:
            return a.value;
        case Interpolation::Linear:
            return glm::mix(a.value, b.value, (time - a.time) / (b.time - a.time));
        case Interpolation::Smooth:
            break;
    }
    glm::vec4 p[4];
    float t[4];
    Neighbours(
        positions, i, [](const Vector3& v) { return glm::vec4(v, 0.0f); }, p, t);
    return Vector3(Hermite(p, t, time));
}

Quaternion BoneTrack::SampleRotation(float time, const Quaternion& fallback) const {
    if (rotations.empty()) return fallback;
    const size_t i = KeyBefore(rotations, time);
    if (i + 1 >= rotations.size() || time <= rotations[i].time) return rotations[i].value;
    const BoneKey<Quaternion>& a = rotations[i];
    const BoneKey<Quaternion>& b = rotations[i + 1];
    switch (interpolation) {
        case Interpolation::Step:
            return a.value;
        case Interpolation::Linear:
            return math::Slerp(a.value, b.value, (time - a.time) / (b.time - a.time));
        case Interpolation::Smooth:
            break;
    }
    // Neighbours are flipped onto the hemisphere of key i so the cubic takes the short way.
    const Quaternion reference = a.value;
    const auto aligned = [&reference](const Quaternion& q) {
        const glm::vec4 v(q.x, q.y, q.z, q.w);
        // A quaternion and its negative are the same rotation, so flipping the sign changes only
        // the path between keys.
        return glm::dot(q, reference) < 0.0f ? -v : v;
    };
    glm::vec4 p[4];
    float t[4];
    Neighbours(rotations, i, aligned, p, t);
    const glm::vec4 v = Hermite(p, t, time);
    // The cubic works on each component separately and drifts off unit length, so the result is
    // normalised. The constructor takes w first, while the vector holds it last.
    return glm::normalize(Quaternion(v.w, v.x, v.y, v.z));
}

float BoneTrack::EndTime() const {
    // Keys are sorted, so the last one has the latest time.
    const float p = positions.empty() ? 0.0f : positions.back().time;
    const float r = rotations.empty() ? 0.0f : rotations.back().time;
    return std::max(p, r);
}

}  // namespace engine
