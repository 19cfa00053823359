#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace Audio {

/// A set of clips that scene objects pick from (the enemy's hit sounds).
class SoundsObject {
public:
    /// Clips of one sound, one of which plays at random.
    class Sound {
    public:
        /// The clips to pick from.
        std::vector<engine::AudioClipRef> clips;
        /// The preference store; when unset, the current game-data asset's store.
        std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;

        /// Clip `index`, which must exist.
        engine::AudioClipRef& operator[](size_t index) { return clips[index]; }
        const engine::AudioClipRef& operator[](size_t index) const { return clips[index]; }
        /// A random clip; none when there are no clips or sound is switched off (IsSoundOff).
        engine::AudioClipRef GetRandomClip() const;
    };

    /// An enemy being hit.
    Sound enemyHit;
};

}  // namespace Audio
