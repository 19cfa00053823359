#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/detail/PoseChannels.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// A simple animation player: named clips on this object's bones, one playing at a
/// time, without a state machine (a bow's draw, a door). Clip events reach the
/// behaviours on this object that implement AnimationEventReceiver.
class Animation : public Behaviour {
public:
    /// Adds a clip under `name` (the clip's own name when empty); the first one added is the default.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name = {});
    int GetClipCount() const { return static_cast<int>(entries.size()); }
    /// The clip added under `name`, or nullptr.
    const AnimationClip* GetClip(std::string_view name) const;

    /// Plays the default clip from its start.
    bool Play();
    /// Plays a clip from its start; an unknown name is reported and returns false.
    bool Play(std::string_view name);
    /// Stops and rewinds; the bones stay where they were last posed.
    void Stop();
    /// Poses the bones now for the current clip at the current time (no events).
    void Sample();
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const;
    /// Seconds into the current clip.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }

    /// Advances the playing clip by `deltaSeconds` (the animation phase calls it).
    void Advance(float deltaSeconds);

    float speed = 1.0f;
    /// Plays the default clip when the behaviour is enabled.
    bool playAutomatically = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> channels;
    };

    int Find(std::string_view name) const;
    void BindAll();
    void Pose(const Entry& entry);

    std::vector<Entry> entries;
    detail::PoseChannels channels;
    bool bound = false;
    int current = -1;
    bool playing = false;
    bool fresh = false;
    float time = 0.0f;
    std::vector<const AnimationEvent*> pendingEvents;
};

}  // namespace engine
