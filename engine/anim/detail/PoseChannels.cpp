#include "engine/anim/detail/PoseChannels.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::detail {

namespace {

Transform* FindByName(Transform& from, std::string_view name) {
    for (Transform* child : from.Children()) {
        if (child->Name() == name) return child;
        if (Transform* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

glm::vec4 AsVec(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

// A full-weight layer, the usual case, replaces the pose below without the cost of a slerp.
Quaternion Toward(const Quaternion& from, const Quaternion& to, float weight) {
    if (weight < 1.0f) return math::Slerp(from, to, weight);
    return glm::dot(from, to) < 0.0f ? -to : to;
}

}  // namespace

// Tries the path from the root first; only a plain name falls back to a depth-first search of all
// descendants, where the first match wins.
Transform* FindBone(Transform& root, std::string_view path) {
    if (path.empty()) return &root;
    if (Transform* direct = root.Find(path)) return direct;
    if (path.find('/') != std::string_view::npos) return nullptr;
    return FindByName(root, path);
}

void PoseChannels::Reset(Transform& newRoot) {
    root = &newRoot;
    channels.clear();
    // Layer sums start cleared for the channels bound from now on.
    layerPosition.clear();
    layerRotation.clear();
    positionWeight.clear();
    rotationWeight.clear();
    touched.clear();
}

int PoseChannels::Bind(std::string_view path, bool position, bool rotation) {
    Transform* bone = root ? FindBone(*root, path) : nullptr;
    if (!bone) return -1;
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& c = channels[i];
        if (c.bone.Get() != bone) continue;
        c.position = c.position || position;
        c.rotation = c.rotation || rotation;
        return static_cast<int>(i);
    }
    channels.push_back(Channel{bone, bone->LocalPosition(), bone->LocalRotation(), position, rotation});
    const size_t n = channels.size();
    pose.resize(n);
    poseRotation.resize(n);
    layerPosition.resize(n);
    layerRotation.resize(n);
    positionWeight.resize(n);
    rotationWeight.resize(n);
    touched.reserve(n);
    return static_cast<int>(n) - 1;
}

void PoseChannels::BindClip(const AnimationClip& clip, std::vector<int>& out) {
    for (const BoneTrack& track : clip.Tracks()) {
        out.push_back(Bind(track.path, !track.Positions().empty(), !track.Rotations().empty()));
    }
}

void PoseChannels::BeginPose() {
    for (size_t i = 0; i < channels.size(); ++i) {
        pose[i] = channels[i].restPosition;
        poseRotation[i] = channels[i].restRotation;
    }
}

void PoseChannels::BeginLayer() {
    for (const size_t i : touched) {
        layerPosition[i] = Vector3(0.0f);
        layerRotation[i] = glm::vec4(0.0f);
        positionWeight[i] = 0.0f;
        rotationWeight[i] = 0.0f;
    }
    touched.clear();
}

void PoseChannels::Accumulate(const AnimationClip& clip, const std::vector<int>& trackChannels, float time,
                              float weight) {
    if (weight <= 0.0f) return;
    const std::vector<BoneTrack>& tracks = clip.Tracks();
    for (size_t t = 0; t < tracks.size() && t < trackChannels.size(); ++t) {
        const int c = trackChannels[t];
        if (c < 0) continue;
        const size_t i = static_cast<size_t>(c);
        const BoneTrack& track = tracks[t];
        if (track.Positions().empty() && track.Rotations().empty()) continue;
        if (positionWeight[i] == 0.0f && rotationWeight[i] == 0.0f) touched.push_back(i);
        if (!track.Positions().empty()) {
            layerPosition[i] += weight * track.SamplePosition(time, pose[i]);
            positionWeight[i] += weight;
        }
        if (!track.Rotations().empty()) {
            const Quaternion q = track.SampleRotation(time, poseRotation[i]);
            // Mixed on the hemisphere of the pose below, so opposite signs do not cancel.
            const float side = glm::dot(q, poseRotation[i]) < 0.0f ? -1.0f : 1.0f;
            layerRotation[i] += weight * side * AsVec(q);
            rotationWeight[i] += weight;
        }
    }
}

void PoseChannels::EndLayer(float weight) {
    if (weight <= 0.0f) return;
    const float w = std::min(weight, 1.0f);
    for (const size_t i : touched) {
        if (positionWeight[i] > 0.0f) {
            const float missing = std::max(0.0f, 1.0f - positionWeight[i]);
            const Vector3 value = (layerPosition[i] + missing * pose[i]) / std::max(positionWeight[i], 1.0f);
            pose[i] = glm::mix(pose[i], value, w);
        }
        if (rotationWeight[i] > 0.0f) {
            const float missing = std::max(0.0f, 1.0f - rotationWeight[i]);
            const glm::vec4 v = layerRotation[i] + missing * AsVec(poseRotation[i]);
            if (glm::dot(v, v) < 1e-12f) continue;
            const glm::vec4 n = glm::normalize(v);
            poseRotation[i] = Toward(poseRotation[i], Quaternion(n.w, n.x, n.y, n.z), w);
        }
    }
}

void PoseChannels::Write() const {
    for (size_t i = 0; i < channels.size(); ++i) {
        Transform* bone = channels[i].bone.Get();
        if (!bone) continue;
        // A bone left where it was keeps its cached world matrix and those of its children.
        if (channels[i].position && bone->LocalPosition() != pose[i]) bone->SetLocalPosition(pose[i]);
        if (channels[i].rotation) {
            // Normalized before the comparison, so that the value checked is the same one that
            // would be stored.
            const Quaternion rotation = glm::normalize(poseRotation[i]);
            if (bone->LocalRotation() != rotation) bone->SetLocalRotation(rotation);
        }
    }
}

}  // namespace engine::detail
