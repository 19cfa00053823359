#include "engine/figures/Pose.h"

namespace engine::figures {

namespace {
template <class T>
void Set(std::vector<std::pair<std::string_view, T>>& list, std::string_view bone, const T& value) {
    for (auto& entry : list) {
        if (entry.first == bone) {
            entry.second = value;
            return;
        }
    }
    list.emplace_back(bone, value);
}
}  // namespace

Pose& Pose::Turn(std::string_view bone, const Quaternion& rotation) {
    Set(rotations, bone, rotation);
    return *this;
}

Pose& Pose::Move(std::string_view bone, const Vector3& position) {
    Set(positions, bone, position);
    return *this;
}

Pose Pose::With(const Pose& other) const {
    Pose merged = *this;
    for (const auto& [bone, q] : other.rotations) merged.Turn(bone, q);
    for (const auto& [bone, p] : other.positions) merged.Move(bone, p);
    return merged;
}

void Pose::Key(AnimationClip& clip, float time) const {
    for (const auto& [bone, q] : rotations) clip.Track(bone).Rotation(time, q);
    for (const auto& [bone, p] : positions) clip.Track(bone).Position(time, p);
}

std::shared_ptr<AnimationClip> Keys(const char* name, float length, bool loop,
                                    std::initializer_list<std::pair<float, Pose>> keys) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    for (const auto& [time, pose] : keys) pose.Key(*clip, time);
    return clip;
}

}  // namespace engine::figures
