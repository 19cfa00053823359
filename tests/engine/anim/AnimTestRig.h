#pragma once
// A three-bone figure and small clips shared by the animation tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace animtest {

/// Root "Figure" with Hips → Spine → Arm, each one unit above its parent.
struct Figure {
    engine::GameObject* root;
    engine::Transform* hips;
    engine::Transform* spine;
    engine::Transform* arm;
};

inline Figure MakeFigure() {
    engine::GameObject& root = engine::GameObject::Create("Figure");
    const auto child = [](engine::Transform& parent, const char* name) {
        engine::GameObject& bone = engine::GameObject::Create(name);
        bone.GetTransform().SetParent(&parent, false);
        bone.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        return &bone.GetTransform();
    };
    engine::Transform* hips = child(root.GetTransform(), "Hips");
    engine::Transform* spine = child(*hips, "Spine");
    engine::Transform* arm = child(*spine, "Arm");
    return {&root, hips, spine, arm};
}

/// A clip turning one bone about X from 0 to `degrees` over `length` seconds (linear keys).
inline std::shared_ptr<engine::AnimationClip> Turn(const std::string& name, const std::string& bone,
                                                   float degrees, float length = 1.0f, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    engine::BoneTrack& track = clip->Track(bone);
    track.interpolation = engine::Interpolation::Linear;
    track.Rotation(0.0f, engine::Vector3(0.0f)).Rotation(length, engine::Vector3(degrees, 0.0f, 0.0f));
    return clip;
}

/// A clip holding one bone at a fixed angle about X.
inline std::shared_ptr<engine::AnimationClip> Hold(const std::string& name, const std::string& bone,
                                                   float degrees, bool loop = true) {
    auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f, loop);
    clip->Track(bone).Rotation(0.0f, engine::Vector3(degrees, 0.0f, 0.0f));
    return clip;
}

/// Angle about X of a bone's local rotation, in degrees (-180..180).
inline float PitchOf(const engine::Transform& bone) {
    const float x = bone.LocalEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

/// Writes down the events it receives.
class EventLog : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    explicit EventLog(std::vector<std::string>& out) : out(out) {}
    void OnAnimationEvent(const engine::AnimationEvent& event) override { out.push_back(event.functionName); }

private:
    std::vector<std::string>& out;
};

}  // namespace animtest
