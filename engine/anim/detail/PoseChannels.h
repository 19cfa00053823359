#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::detail {

/// The bones one player writes, their rest pose, and the pose being mixed this frame.
/// A frame goes: BeginPose (rest pose), then per layer BeginLayer, Accumulate for each
/// playing clip with its weight, EndLayer with the layer's weight; then Write.
class PoseChannels {
public:
    /// Forgets every channel; bones are looked up below `root` from now on.
    void Reset(Transform& root);
    /// Channels of each track of `clip` (-1 for a bone that is missing), appended to `out`.
    void BindClip(const AnimationClip& clip, std::vector<int>& out);
    int Count() const { return static_cast<int>(channels.size()); }

    void BeginPose();
    void BeginLayer();
    /// Adds the clip's pose at clip time `time` with `weight` to the layer being mixed.
    void Accumulate(const AnimationClip& clip, const std::vector<int>& trackChannels, float time,
                    float weight);
    /// Lays the mixed layer over the pose below it by `weight`.
    void EndLayer(float weight);
    /// Writes the pose to the bones that still exist.
    void Write() const;

private:
    struct Channel {
        Handle<Transform> bone;
        Vector3 restPosition{0.0f};
        Quaternion restRotation = math::Identity();
        bool position = false;
        bool rotation = false;
    };

    int Bind(std::string_view path, bool position, bool rotation);

    Handle<Transform> root;
    std::vector<Channel> channels;
    std::vector<Vector3> pose;
    std::vector<Quaternion> poseRotation;
    std::vector<Vector3> layerPosition;
    std::vector<glm::vec4> layerRotation;
    std::vector<float> positionWeight;
    std::vector<float> rotationWeight;
    // Channels the layer being mixed has added to, so clearing and laying it over touch no others.
    std::vector<size_t> touched;
};

/// The bone at `path` below `root`: "a/b" walks down by names; a single name is also
/// searched for anywhere below. An empty path is `root` itself.
Transform* FindBone(Transform& root, std::string_view path);

}  // namespace engine::detail
