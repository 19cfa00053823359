#include "engine/audio/AudioMixer.h"

#include "engine/core/Misuse.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name(std::move(name)) {
    // Must be the first entry, since Master() returns the front of the list.
    groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, AudioMixerGroup* parent) {
    // Groups are held by pointer, so references handed out stay valid when the list grows.
    groups.push_back(std::make_unique<AudioMixerGroup>(std::move(groupName), parent ? parent : &Master()));
    return *groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& group : groups) {
        if (group->Name() == groupName) return group.get();
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
    // The level at this moment is what ClearFloat restores; with a repeated name the earlier entry
    // wins lookups.
    exposed.push_back({std::move(parameter), &group, group.VolumeDecibels()});
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Exposed& entry : exposed) {
        if (entry.name == parameter) return &entry;
    }
    std::string known;
    for (const Exposed& entry : exposed) known += (known.empty() ? "" : ", ") + entry.name;
    ReportMisuse({"AudioMixer", name}, "use an exposed one", "no parameter '{}' is exposed; exposed are: {}",
                 parameter, known);
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Exposed* entry = FindExposed(parameter);
    if (!entry) return false;
    entry->group->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Exposed* entry = FindExposed(parameter);
    if (!entry) return false;
    decibels = entry->group->VolumeDecibels();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const Exposed* entry = FindExposed(parameter);
    if (!entry) return false;
    entry->group->SetVolumeDecibels(entry->defaultDecibels);
    return true;
}

}  // namespace engine
