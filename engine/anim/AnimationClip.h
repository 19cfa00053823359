#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/BoneTrack.h"

namespace engine {

/// Key-framed motion of a figure's bones, with named events and optional root motion.
/// Clips are shared assets: build one, then hand it to controllers and players as
/// `std::shared_ptr<const AnimationClip>`.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 0.0f, bool loop = false);

    const std::string& Name() const { return name; }
    /// Duration in seconds: the length given, or else the last key or event.
    float Length() const;
    void SetLength(float seconds) { length = seconds; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// The track of the bone at `path`, made on first use.
    BoneTrack& Track(std::string_view path);
    const std::vector<BoneTrack>& Tracks() const { return tracks; }

    /// Adds an event at `time`; events stay in time order.
    void AddEvent(float time, std::string functionName, std::string stringParameter = {});
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// Motion of the animated object itself (its local position and rotation, relative
    /// to where the clip starts). Players that apply root motion move the object by it.
    BoneTrack& RootMotion() { return rootMotion; }
    const BoneTrack& RootMotion() const { return rootMotion; }
    bool HasRootMotion() const { return !rootMotion.Positions().empty() || !rootMotion.Rotations().empty(); }
    /// Root displacement between two clip times (from <= to, both within the clip), in the
    /// object's own space at `from`.
    Vector3 RootPositionDelta(float from, float to) const;
    /// Root turn between two clip times.
    Quaternion RootRotationDelta(float from, float to) const;

private:
    std::string name;
    float length;
    bool loop;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;
    BoneTrack rootMotion;
};

}  // namespace engine
