#include "engine/anim/detail/ClipEvents.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CachedCast.h"

namespace engine::detail {

void CollectEvents(const AnimationClip& clip, float from, float to, bool fresh,
                   std::vector<const AnimationEvent*>& out) {
    const float length = clip.Length();
    if (length <= 0.0f || to < from) return;
    const bool loop = clip.Loop();
    if (!loop) {
        // Once a clip that does not loop is held at its end, from and to are both 1, so an event
        // at the end does not fire again.
        from = std::min(from, 1.0f);
        to = std::min(to, 1.0f);
    }
    for (const AnimationEvent& event : clip.Events()) {
        const float at = event.time / length;
        bool passed;
        if (loop) {
            // The first pass k with k + at after `from` (or at it, for a fresh start).
            float k = std::ceil(from - at);
            // An event exactly at from already fired last frame, so the next pass is tried. For an
            // event at 0.25, moving from 0.9 to 1.3 gives k = 1 and fires at 1.25.
            if (!fresh && k + at <= from) k += 1.0f;
            passed = k + at <= to && (fresh || k + at > from);
        } else {
            passed = at <= to && (at > from || (fresh && at >= from));
        }
        if (passed) out.push_back(&event);
    }
}

void DeliverEvent(GameObject& object, const AnimationEvent& event) {
    const auto& components = object.Components();
    // By index: a receiver may add components while it handles the event.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = CachedCast<Behaviour>(components[i].get());
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        if (auto* receiver = CachedCast<AnimationEventReceiver>(behaviour)) receiver->OnAnimationEvent(event);
    }
}

float ClipTime(const AnimationClip& clip, float normalized) {
    const float length = clip.Length();
    if (clip.Loop()) {
        // Rounding down also wraps negative times: -0.25 becomes 0.75.
        const float fraction = normalized - std::floor(normalized);
        return fraction * length;
    }
    return std::clamp(normalized, 0.0f, 1.0f) * length;
}

}  // namespace engine::detail
