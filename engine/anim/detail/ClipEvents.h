#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {
class GameObject;
}

namespace engine::detail {

/// Appends the events of `clip` passed when playback moved from normalised time `from`
/// to `to` (passes counted from 0). Each event fires at most once per frame; `fresh`
/// includes an event lying exactly at `from` (a state that has just started).
void CollectEvents(const AnimationClip& clip, float from, float to, bool fresh,
                   std::vector<const AnimationEvent*>& out);

/// Hands `event` to every active, enabled receiver on `object`.
void DeliverEvent(GameObject& object, const AnimationEvent& event);

/// Clip time for normalised time `normalized` (wrapped for loops, held at the end otherwise).
float ClipTime(const AnimationClip& clip, float normalized);

}  // namespace engine::detail
