#pragma once
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine::figures {

/// A key pose built in code: local rotations of named bones, and optional local positions.
struct Pose {
    std::vector<std::pair<std::string_view, Quaternion>> rotations;
    std::vector<std::pair<std::string_view, Vector3>> positions;

    Pose& Turn(std::string_view bone, const Vector3& degrees) { return Turn(bone, math::Euler(degrees)); }
    Pose& Turn(std::string_view bone, const Quaternion& rotation);
    Pose& Move(std::string_view bone, const Vector3& position);
    /// This pose with `other` laid over it (bones in both take `other`'s values).
    Pose With(const Pose& other) const;
    /// Writes the pose as keys at `time`.
    void Key(AnimationClip& clip, float time) const;
};

/// A clip through poses at the given times.
std::shared_ptr<AnimationClip> Keys(const char* name, float length, bool loop,
                                    std::initializer_list<std::pair<float, Pose>> keys);

}  // namespace engine::figures
