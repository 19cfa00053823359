#include "engine/audio/SoundLibrary.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/CombatSounds.h"
#include "engine/audio/detail/InterfaceSounds.h"
#include "engine/audio/detail/MusicLoops.h"

namespace engine {

const SoundLibrary& SoundLibrary::Get() {
    static const SoundLibrary library(AudioSystem::OutputFrequency);
    return library;
}

SoundLibrary::SoundLibrary(int frequency) {
    const auto rate = static_cast<float>(frequency);
    using Recipe = AudioClipRef (*)(float);
    for (Recipe recipe :
         {detail::BowDrawSound, detail::BowShotSound, detail::ArrowHitSound, detail::BloodSplashSound,
          detail::BowOverlapSound, detail::VictorySound, detail::CoinsSound, detail::BuySound,
          detail::UpgradeSound, detail::ChooseSquareSound, detail::ButtonClickSound, detail::BattleMusicLoop,
          detail::MenuMusicLoop}) {
        clips.push_back(recipe(rate));
    }
}

AudioClipRef SoundLibrary::Clip(std::string_view name) const {
    for (const AudioClipRef& clip : clips) {
        if (clip->Name() == name) return clip;
    }
    std::string known;
    for (const AudioClipRef& clip : clips) known += (known.empty() ? "" : ", ") + clip->Name();
    spdlog::error("SoundLibrary has no sound '{}'; the sounds are: {}", name, known);
    return nullptr;
}

}  // namespace engine
