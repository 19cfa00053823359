/*
 * Plays one clip at a time on the object's own source; a new clip replaces the current one.
 */
#include "game/Audio/AudioSourcePlayer.h"

namespace Audio {

void AudioSourcePlayer::Awake() {
    source = GetGameObject().GetComponent<engine::AudioSource>();
}

void AudioSourcePlayer::Play(engine::AudioClipRef clip) {
    engine::AudioSource* own = source.Get();
    // Before Awake the handle is empty, so a call that early does nothing.
    if (!own || !clip) return;
    own->loop = false;
    own->SetClip(std::move(clip));
    own->Play();
}

}  // namespace Audio
