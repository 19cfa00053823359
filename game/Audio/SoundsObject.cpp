/*
 * Picks a random clip from a set, honouring the player's sound switch; the caller does the
 * playing.
 */
#include "game/Audio/SoundsObject.h"

#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "game/Audio/detail/CurrentStore.h"

namespace Audio {

engine::AudioClipRef SoundsObject::Sound::GetRandomClip() const {
    if (clips.empty()) return nullptr;
    const auto store = detail::CurrentStore(saves);
    // Without a store, sound counts as on. Both checks precede the draw, so a silent call uses no
    // random number.
    if (store && store->GetPref(Template::Scriptable::Prefs::IsSoundOff).AsBool()) return nullptr;
    spdlog::debug("GetSound");
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace Audio
