#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/BoneKey.h"
#include "engine/anim/Interpolation.h"
#include "engine/anim/detail/BoneCubic.h"
#include "engine/core/Math.h"

namespace engine {

/// The key frames of one bone: local position and local rotation, each optional.
/// `path` names the bone below the animated object: a name, or "a/b" to walk down by names.
class BoneTrack {
public:
    BoneTrack() = default;
    explicit BoneTrack(std::string bonePath) : path(std::move(bonePath)) {}

    std::string path;
    Interpolation interpolation = Interpolation::Smooth;

    /// Adds a position key, keeping keys in time order (a key at the same time is replaced).
    BoneTrack& Position(float time, const Vector3& value);
    /// Adds a rotation key from Euler angles in degrees.
    BoneTrack& Rotation(float time, const Vector3& eulerDegrees);
    /// Adds a rotation key.
    BoneTrack& Rotation(float time, const Quaternion& value);

    /// The keys, in time order.
    const std::vector<BoneKey<Vector3>>& Positions() const { return positions; }
    const std::vector<BoneKey<Quaternion>>& Rotations() const { return rotations; }

    /// Local position at `time` (clamped to the keys); `fallback` when there are none.
    Vector3 SamplePosition(float time, const Vector3& fallback) const;
    /// Local rotation at `time` (clamped to the keys); `fallback` when there are none.
    Quaternion SampleRotation(float time, const Quaternion& fallback) const;
    /// Time of the last key of either kind.
    float EndTime() const;

private:
    std::vector<BoneKey<Vector3>> positions;
    std::vector<BoneKey<Quaternion>> rotations;
    // One per pair of neighbouring keys, made when keys are added: sampling runs for every
    // bone of every figure each frame, the keys change only while a clip is built.
    std::vector<detail::BoneCubic> positionCubics;
    std::vector<detail::BoneCubic> rotationCubics;
};

}  // namespace engine
