#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

/// A tree of groups under "Master" and the named parameters it exposes to game code.
/// An exposed parameter is the volume of one group in decibels.
class AudioMixer {
public:
    /// A mixer with only its "Master" group.
    explicit AudioMixer(std::string name);

    /// The mixer's name, used in messages.
    const std::string& Name() const { return name; }
    /// The group every other group ends in.
    AudioMixerGroup& Master() const { return *groups.front(); }
    /// Adds a group feeding `parent` (the master group when null); done at load, not per frame.
    AudioMixerGroup& AddGroup(std::string groupName, AudioMixerGroup* parent = nullptr);
    /// The group of that name, or nullptr.
    AudioMixerGroup* FindGroup(std::string_view groupName) const;

    /// Exposes `group`'s volume as the parameter `parameter` (its default is the group's level now).
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    /// Sets an exposed parameter in decibels; logs and returns false for an unknown name.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Reads an exposed parameter into `decibels`; logs and returns false for an unknown name.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    /// Puts an exposed parameter back to its default; false for an unknown name.
    bool ClearFloat(std::string_view parameter);

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
        float defaultDecibels;
    };
    const Exposed* FindExposed(std::string_view parameter) const;

    std::string name;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<Exposed> exposed;
};

}  // namespace engine
