#include "engine/audio/SoundLibrary.h"

#include <future>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/CombatSounds.h"
#include "engine/audio/detail/InterfaceSounds.h"
#include "engine/audio/detail/MusicLoops.h"
#include "engine/core/Aside.h"
#include "engine/core/Misuse.h"

namespace engine {

namespace {
const std::shared_future<std::shared_ptr<const SoundLibrary>>& Shared() {
    static const std::shared_future<std::shared_ptr<const SoundLibrary>> library =
        RunAside([] { return std::make_shared<const SoundLibrary>(AudioSystem::OutputFrequency); }).share();
    return library;
}
}  // namespace

const SoundLibrary& SoundLibrary::Get() {
    // The static future keeps the catalogue alive, so the reference holds until static
    // destruction. An exception thrown during synthesis comes out here.
    return *Shared().get();
}

void SoundLibrary::Prepare() {
    const auto& library = Shared();
    // Without threads the synthesis runs now, at load, rather than inside a later frame.
    if (!WorkRunsAside) library.wait();
}

SoundLibrary::SoundLibrary(int frequency) {
    const auto rate = static_cast<float>(frequency);
    using Recipe = AudioClipRef (*)(float);
    // Each recipe is a pure function of the rate: the music loops dominate, so in parallel the
    // catalogue takes about as long as the longest loop.
    std::vector<std::future<AudioClipRef>> pending;
    for (Recipe recipe :
         {detail::BowDrawSound, detail::BowShotSound, detail::ArrowHitSound, detail::BloodSplashSound,
          detail::BowOverlapSound, detail::BombBlastSound, detail::VictorySound, detail::CoinsSound,
          detail::BuySound, detail::UpgradeSound, detail::ChooseSquareSound, detail::ButtonClickSound,
          detail::BattleMusicLoop, detail::MenuMusicLoop}) {
        pending.push_back(RunAside(recipe, rate));
    }
    clips.reserve(pending.size());
    for (std::future<AudioClipRef>& clip : pending) clips.push_back(clip.get());
}

AudioClipRef SoundLibrary::Find(std::string_view name) const {
    for (const AudioClipRef& clip : clips) {
        if (clip->Name() == name) return clip;
    }
    return nullptr;
}

AudioClipRef SoundLibrary::Clip(std::string_view name) const {
    if (AudioClipRef found = Find(name)) return found;
    std::string known;
    for (const AudioClipRef& clip : clips) known += (known.empty() ? "" : ", ") + clip->Name();
    ReportMisuse({"SoundLibrary"}, "use one of its sounds", "no sound '{}'; the sounds are: {}", name, known);
    return nullptr;
}

}  // namespace engine
