#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Audio {

/// Plays clips once on its object's audio source.
class AudioSourcePlayer : public engine::Behaviour {
public:
    /// The object's source, taken when it wakes.
    engine::Handle<engine::AudioSource> source;

    /// Sets the clip and plays it once.
    void Play(engine::AudioClipRef clip);

protected:
    void Awake() override;
};

}  // namespace Audio
