#pragma once
#include "engine/audio/AudioClip.h"

namespace Audio {

/// One clip of a sound kind and the volume it plays at.
struct AudioUnit {
    /// The sound.
    engine::AudioClipRef myClip;
    /// 0 to 1.
    float clipDefaultVolume = 1.0f;
};

}  // namespace Audio
