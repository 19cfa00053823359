#include "engine/tween/detail/OscillationPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine::detail {

namespace {

// A point's random turn comes from a hash of the seed and its index, so any moment of a
// shake can be evaluated on its own and replays identically.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
float Unit(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) / static_cast<float>(1U << 24);
}

Vector3 Mask(const Vector3& strength) {
    return {strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
            strength.z != 0.0f ? 1.0f : 0.0f};
}

Vector3 NormalizedOr(const Vector3& v, const Vector3& fallback) {
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : fallback;
}

// Two unit vectors perpendicular to `axis` and to each other.
void Perpendiculars(const Vector3& axis, Vector3& u, Vector3& w) {
    // The cross product of nearly parallel vectors shrinks towards zero and could not be
    // normalized, so an axis close to vertical is paired with Right instead of Up.
    const Vector3 helper = std::abs(axis.y) < 0.9f ? math::Up : math::Right;
    u = glm::normalize(glm::cross(axis, helper));
    w = glm::cross(axis, u);
}

Vector3 PunchPoint(const Oscillation& shape, const Vector3& strength, int k) {
    const int n = shape.segments;
    if (k <= 0 || k >= n) return Vector3(0.0f);
    if (k == 1) return strength;
    // Swings shrink evenly to nothing; the backward ones reach `elasticity` of the forward.
    const float amplitude = static_cast<float>(n - k) / static_cast<float>(n - 1);
    const float side = (k % 2 == 0) ? -std::clamp(shape.elasticity, 0.0f, 1.0f) : 1.0f;
    return strength * (amplitude * side);
}

Vector3 ShakePoint(const Oscillation& shape, const Vector3& strength, int k) {
    const int n = shape.segments;
    if (k <= 0 || k >= n) return Vector3(0.0f);
    const Vector3 mask = Mask(strength);
    const Vector3 along = (k % 2 == 1 ? 1.0f : -1.0f) * shape.axis;
    Vector3 direction = along;
    if (k > 1 && shape.randomness > 0.0f) {
        const std::uint32_t h = Hash(shape.seed ^ (static_cast<std::uint32_t>(k) * 0x9E3779B9U));
        const float turn = std::min(shape.randomness, 180.0f) * math::Deg2Rad * Unit(h);
        const float around = 2.0f * math::Pi * Unit(Hash(h));
        Vector3 u;
        Vector3 w;
        Perpendiculars(along, u, w);
        direction = std::cos(turn) * along + std::sin(turn) * (std::cos(around) * u + std::sin(around) * w);
        direction = NormalizedOr(direction * mask, along);
    }
    const float amplitude = shape.fadeOut ? static_cast<float>(n - k) / static_cast<float>(n - 1) : 1.0f;
    return direction * strength * amplitude;
}

}  // namespace

int OscillationPath::Segments(float duration, int vibrato) {
    // Ten swings a second for 0.5 s give round(5) + 1 = 6 segments; very short motions still get
    // 3.
    return std::max(2, math::RoundToInt(static_cast<float>(vibrato) * duration)) + 1;
}

Vector3 OscillationPath::ShakeAxis(const Vector3& strength) {
    const Vector3 mask = Mask(strength);
    const Vector3 fallback = NormalizedOr(mask, math::Right);
    // Masking can leave almost nothing, for example when strength lies only on x and the random
    // direction points along y. The fallback is then the even mix of the axes with strength, or
    // Right if there are none.
    return NormalizedOr(Random::OnUnitSphere() * mask, fallback);
}

Vector3 OscillationPath::Offset(ValueKind kind, const Oscillation& shape, const Vector3& strength, float t) {
    const int n = shape.segments;
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
    // At t = 1 with 5 segments x is 5; the limit picks segment 4 with f = 1, which lands on the
    // closing zero point.
    const int k = std::min(static_cast<int>(x), n - 1);
    const float f = x - static_cast<float>(k);
    // This blend has zero slope at f = 0 and f = 1, so the motion eases through each point without
    // a jump in speed.
    const float smooth = f * f * (3.0f - 2.0f * f);
    const bool punch = kind == ValueKind::Punch;
    const Vector3 a = punch ? PunchPoint(shape, strength, k) : ShakePoint(shape, strength, k);
    const Vector3 b = punch ? PunchPoint(shape, strength, k + 1) : ShakePoint(shape, strength, k + 1);
    Vector3 offset = a + (b - a) * smooth;
    if (shape.snapping) offset = glm::round(offset);
    return offset;
}

}  // namespace engine::detail
