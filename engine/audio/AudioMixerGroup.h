#pragma once
#include <string>

namespace engine {

/// A bus of a mixer: sources routed to it are scaled by its volume and by its
/// parents' volumes up to the master group.
class AudioMixerGroup {
public:
    /// A group at 0 dB feeding `parent` (nullptr for a master group); mixers make their groups.
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name(std::move(name)), parent(parent) {}

    /// The name FindGroup looks for.
    const std::string& Name() const { return name; }
    /// The group this one feeds, or nullptr for a master group.
    AudioMixerGroup* Parent() const { return parent; }
    /// This group's own level in decibels.
    float VolumeDecibels() const { return volumeDecibels; }
    /// Sets the level, clamped to SilenceDecibels .. MaxDecibels.
    void SetVolumeDecibels(float decibels);
    /// The linear gain of this group and all its parents together.
    float OutputGain() const;

private:
    std::string name;
    AudioMixerGroup* parent;
    float volumeDecibels = 0.0f;
};

}  // namespace engine
