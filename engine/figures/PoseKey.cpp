/*
 * Builds a clip by writing each pose's bone angles as rotation keys on that bone's own track, so
 * poses need not name the same bones.
 */
#include "engine/figures/PoseKey.h"

namespace engine::figures {

std::shared_ptr<AnimationClip> ClipFromPoses(std::string_view name, float length, bool loop,
                                             std::initializer_list<PoseKey> keys) {
    auto clip = std::make_shared<AnimationClip>(std::string(name), length, loop);
    for (const PoseKey& key : keys) {
        for (const BoneAngles& b : key.bones) clip->Track(b.bone).Rotation(key.time, b.degrees);
    }
    return clip;
}

}  // namespace engine::figures
