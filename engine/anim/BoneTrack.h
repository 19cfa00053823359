#pragma once
#include <string>
#include <vector>

#include "engine/anim/Interpolation.h"
#include "engine/anim/BoneKey.h"
#include "engine/core/Math.h"

namespace engine {

/// The key frames of one bone: local position and local rotation, each optional.
/// `path` names the bone below the animated object: a name, or "a/b" to walk down by names.
struct BoneTrack {
    std::string path;
    std::vector<BoneKey<Vector3>> positions;
    std::vector<BoneKey<Quaternion>> rotations;
    Interpolation interpolation = Interpolation::Smooth;

    /// Adds a position key, keeping keys in time order (a key at the same time is replaced).
    BoneTrack& Position(float time, const Vector3& value);
    /// Adds a rotation key from Euler angles in degrees.
    BoneTrack& Rotation(float time, const Vector3& eulerDegrees);
    /// Adds a rotation key.
    BoneTrack& Rotation(float time, const Quaternion& value);

    /// Local position at `time` (clamped to the keys); `fallback` when there are none.
    Vector3 SamplePosition(float time, const Vector3& fallback) const;
    /// Local rotation at `time` (clamped to the keys); `fallback` when there are none.
    Quaternion SampleRotation(float time, const Quaternion& fallback) const;
    /// Time of the last key of either kind.
    float EndTime() const;
};

}  // namespace engine
