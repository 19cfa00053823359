#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name(std::move(name)), length(length), loop(loop) {}

float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float end = rootMotion.EndTime();
    for (const BoneTrack& track : tracks) end = std::max(end, track.EndTime());
    if (!events.empty()) end = std::max(end, events.back().time);
    return end;
}

BoneTrack& AnimationClip::Track(std::string_view path) {
    for (BoneTrack& track : tracks) {
        if (track.path == path) return track;
    }
    tracks.emplace_back(std::string(path));
    return tracks.back();
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter) {
    AddEvent(AnimationEvent{time, std::move(functionName), std::move(stringParameter), 0.0f, 0});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound puts an event after those with the same time, so equal times keep the order they
    // were added in.
    const auto at = std::upper_bound(events.begin(), events.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

Vector3 AnimationClip::RootPositionDelta(float from, float to) const {
    const Quaternion start = rootMotion.SampleRotation(from, math::Identity());
    const Vector3 moved =
        rootMotion.SamplePosition(to, Vector3(0.0f)) - rootMotion.SamplePosition(from, Vector3(0.0f));
    // Undoing the start rotation expresses the step in the object's own frame, so it can be
    // applied whichever way the object now faces.
    return glm::inverse(start) * moved;
}

Quaternion AnimationClip::RootRotationDelta(float from, float to) const {
    const Quaternion start = rootMotion.SampleRotation(from, math::Identity());
    return glm::inverse(start) * rootMotion.SampleRotation(to, math::Identity());
}

}  // namespace engine
