/*
 * Stores a group's level in decibels within limits and combines levels along the parent chain into
 * one linear gain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/audio/Decibels.h"

namespace engine {

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    volumeDecibels = std::clamp(decibels, SilenceDecibels, MaxDecibels);
}

float AudioMixerGroup::OutputGain() const {
    float gain = 1.0f;
    // Ends after the group without a parent.
    for (const AudioMixerGroup* group = this; group; group = group->parent) {
        gain *= DecibelsToGain(group->volumeDecibels);
    }
    return gain;
}

}  // namespace engine
