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

// Cubic Hermite between keys i and i + 1 from the four keys around them, ends repeated.
template <class T, class ToVec>
detail::BoneCubic Between(const std::vector<BoneKey<T>>& keys, size_t i, ToVec toVec) {
    const size_t last = keys.size() - 1;
    const size_t index[4] = {i == 0 ? 0 : i - 1, i, i + 1, std::min(i + 2, last)};
    glm::vec4 p[4];
    float t[4];
    for (int k = 0; k < 4; ++k) {
        p[k] = toVec(keys[index[k]].value);
        t[k] = keys[index[k]].time;
    }
    // Repeated ends get a mirrored time so the end tangent is the one-sided difference.
    if (index[0] == index[1]) t[0] = t[1] - (t[2] - t[1]);
    if (index[3] == index[2]) t[3] = t[2] + (t[2] - t[1]);
    const float span = t[2] - t[1];
    const auto tangent = [&](int k) {
        const float width = t[k + 1] - t[k - 1];
        return width > 0.0f ? (p[k + 1] - p[k - 1]) / width * span : glm::vec4(0.0f);
    };
    return {p[1], p[2], tangent(1), tangent(2)};
}

void MakeCubics(const std::vector<BoneKey<Vector3>>& keys, std::vector<detail::BoneCubic>& out) {
    out.clear();
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        out.push_back(Between(keys, i, [](const Vector3& v) { return glm::vec4(v, 0.0f); }));
}

void MakeCubics(const std::vector<BoneKey<Quaternion>>& keys, std::vector<detail::BoneCubic>& out) {
    out.clear();
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // Neighbours are flipped onto the hemisphere of key i so the cubic takes the short way.
        const Quaternion reference = keys[i].value;
        const auto aligned = [&reference](const Quaternion& q) {
            const glm::vec4 v(q.x, q.y, q.z, q.w);
            return glm::dot(q, reference) < 0.0f ? -v : v;
        };
        out.push_back(Between(keys, i, aligned));
    }
}

}  // namespace

BoneTrack& BoneTrack::Position(float time, const Vector3& value) {
    InsertKey(positions, time, value);
    MakeCubics(positions, positionCubics);
    return *this;
}

BoneTrack& BoneTrack::Rotation(float time, const Vector3& eulerDegrees) {
    return Rotation(time, math::Euler(eulerDegrees));
}

BoneTrack& BoneTrack::Rotation(float time, const Quaternion& value) {
    InsertKey(rotations, time, glm::normalize(value));
    MakeCubics(rotations, rotationCubics);
    return *this;
}

Vector3 BoneTrack::SamplePosition(float time, const Vector3& fallback) const {
    if (positions.empty()) return fallback;
    const size_t i = KeyBefore(positions, time);
    if (i + 1 >= positions.size() || time <= positions[i].time) return positions[i].value;
    const BoneKey<Vector3>& a = positions[i];
    const BoneKey<Vector3>& b = positions[i + 1];
    const float s = (time - a.time) / (b.time - a.time);
    switch (interpolation) {
        case Interpolation::Step:
            return a.value;
        case Interpolation::Linear:
            return glm::mix(a.value, b.value, s);
        case Interpolation::Smooth:
            break;
    }
    return Vector3(positionCubics[i].At(s));
}

Quaternion BoneTrack::SampleRotation(float time, const Quaternion& fallback) const {
    if (rotations.empty()) return fallback;
    const size_t i = KeyBefore(rotations, time);
    if (i + 1 >= rotations.size() || time <= rotations[i].time) return rotations[i].value;
    const BoneKey<Quaternion>& a = rotations[i];
    const BoneKey<Quaternion>& b = rotations[i + 1];
    const float s = (time - a.time) / (b.time - a.time);
    switch (interpolation) {
        case Interpolation::Step:
            return a.value;
        case Interpolation::Linear:
            return math::Slerp(a.value, b.value, s);
        case Interpolation::Smooth:
            break;
    }
    const glm::vec4 v = rotationCubics[i].At(s);
    return glm::normalize(Quaternion(v.w, v.x, v.y, v.z));
}

float BoneTrack::EndTime() const {
    // Keys are sorted, so the last one has the latest time.
    const float p = positions.empty() ? 0.0f : positions.back().time;
    const float r = rotations.empty() ? 0.0f : rotations.back().time;
    return std::max(p, r);
}

}  // namespace engine
