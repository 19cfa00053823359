#pragma once
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/anim/AnimationClip.h"

namespace engine::figures {

/// One bone's local turn (Euler degrees) in a key pose.
struct BoneAngles {
    std::string_view bone;
    Vector3 degrees;
};

/// A key pose at a time: the turns of the bones it names.
struct PoseKey {
    float time;
    std::initializer_list<BoneAngles> bones;
};

/// A clip through key poses, smooth between them. A bone left out of a key moves
/// straight on between the keys that name it.
std::shared_ptr<AnimationClip> ClipFromPoses(std::string_view name, float length, bool loop,
                                             std::initializer_list<PoseKey> keys);

}  // namespace engine::figures
