#include "engine/anim/Animation.h"

#include <cassert>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/detail/ClipEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Misuse.h"

namespace engine {

void Animation::Awake() {
    pendingEvents.reserve(8);
}

void Animation::OnEnable() {
    AnimationSystem::Get().Add(*this);
    if (playAutomatically && !entries.empty()) Play();
}

void Animation::OnDisable() {
    // At shutdown there may be no current engine left to ask for the system.
    if (Engine::HasCurrent()) AnimationSystem::Get().Remove(*this);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name) {
    assert(clip && "AddClip needs a clip");
    std::string key = name.empty() ? clip->Name() : std::string(name);
    const int existing = Find(key);
    Entry entry{std::move(key), std::move(clip), {}};
    if (bound) channels.BindClip(*entry.clip, entry.channels);
    // A clip under a known name takes over the old slot, so `current` keeps pointing at that name
    // and a running clip carries on at the same time.
    if (existing >= 0) {
        entries[static_cast<size_t>(existing)] = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int i = Find(name);
    return i >= 0 ? entries[static_cast<size_t>(i)].clip.get() : nullptr;
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Animation::BindAll() {
    bound = true;
    channels.Reset(GetTransform());
    for (Entry& entry : entries) {
        entry.channels.clear();
        channels.BindClip(*entry.clip, entry.channels);
    }
}

bool Animation::Play() {
    if (entries.empty()) {
        ReportMisuse({"Animation", Name()}, "add one with AddClip", "no clips to play");
        return false;
    }
    return Play(entries.front().name);
}

bool Animation::Play(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        ReportMisuse({"Animation", Name()}, "add it with AddClip or fix the name", "no clip '{}'", name);
        return false;
    }
    current = i;
    playing = true;
    fresh = true;
    time = 0.0f;
    return true;
}

void Animation::Stop() {
    playing = false;
    time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing && current >= 0 && entries[static_cast<size_t>(current)].name == name;
}

void Animation::Sample() {
    if (current < 0) return;
    Pose(entries[static_cast<size_t>(current)]);
}

void Animation::Pose(const Entry& entry) {
    if (!bound) BindAll();
    channels.BeginPose();
    channels.BeginLayer();
    // ClipTime takes passes rather than seconds, and the 1e-6 floor avoids dividing by zero for an
    // empty clip. A clip that does not loop holds its last pose instead.
    channels.Accumulate(*entry.clip, entry.channels,
                        entry.clip->Loop()
                            ? detail::ClipTime(*entry.clip, time / std::max(entry.clip->Length(), 1e-6f))
                            : std::min(time, entry.clip->Length()),
                        1.0f);
    channels.EndLayer(1.0f);
    channels.Write();
}

void Animation::Advance(float deltaSeconds) {
    if (!playing || current < 0) return;
    // This copy keeps the clip alive while events are delivered: `pendingEvents` points into it,
    // and a receiver may replace the entry through AddClip.
    const std::shared_ptr<const AnimationClip> clip = entries[static_cast<size_t>(current)].clip;
    const float length = clip->Length();
    const float before = time;
    time += deltaSeconds * speed;
    const bool finished = !clip->Loop() && time >= length;
    if (finished) time = length;
    Pose(entries[static_cast<size_t>(current)]);
    pendingEvents.clear();
    // Looping time is not wrapped, so a crossing of the end stays visible: going from 1.8 s to 2.2
    // s in a 2 s clip is passed as 0.9 to 1.1.
    if (length > 0.0f) detail::CollectEvents(*clip, before / length, time / length, fresh, pendingEvents);
    fresh = false;
    // Cleared before delivery, so a receiver that calls Play from an event at the end is not
    // stopped again here.
    if (finished) playing = false;
    for (const AnimationEvent* event : pendingEvents) {
        // A receiver may disable this player, which drops the events still waiting.
        if (!IsActiveAndEnabled()) break;
        detail::DeliverEvent(GetGameObject(), *event);
    }
}

}  // namespace engine
