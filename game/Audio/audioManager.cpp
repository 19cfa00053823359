#include "game/Audio/audioManager.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/routine/Routines.h"
#include "game/Audio/VolumeLevel.h"
#include "game/Audio/detail/CurrentStore.h"

namespace Audio {

using Template::Scriptable::Prefs;

engine::Handle<audioManager> audioManager::instance;

void audioManager::Awake() {
    if (instance) {
        engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    engine::AudioMixer& mixer = engine::AudioSystem::Get().Mixer();
    if (!myMixer) myMixer = &mixer;
    if (!musicGroup) musicGroup = mixer.FindGroup("Music");
    if (!fxGroup) fxGroup = mixer.FindGroup("Fx");
    if (!soundSettings) soundSettings = std::make_shared<soundSO>();
    BuildPool();
    WarmRoutines();
    fxCountLimits = soundSettings->Limits();
    fxCurCount.fill(0);
    ApplySoundSwitch();
    ApplyStoredVolumes();
}

void audioManager::OnDestroy() {
    if (instance == this) instance.Reset();
}

engine::AudioSource& audioManager::MakeSource(const char* name, engine::AudioMixerGroup* group) {
    engine::GameObject& child = engine::GameObject::Create(name);
    // Switched off before the source is added, so the source does not wake until its object is
    // first switched on.
    child.SetActive(false);
    child.GetTransform().SetParent(&GetTransform());
    auto& source = child.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.outputAudioMixerGroup = group;
    return source;
}

void audioManager::BuildPool() {
    audioPool.clear();
    audioPool.reserve(static_cast<size_t>(std::max(audioSourceCount, 0)));
    for (int i = 0; i < audioSourceCount; ++i)
        audioPool.emplace_back(&MakeSource(("FX " + std::to_string(i)).c_str(), fxGroup));
    musicSource = &MakeSource("MUSIC", musicGroup);
    bowLoadSource = &MakeSource("BOW", fxGroup);
}

// Routine frames are recycled by size; making (and dropping) a full pool's worth of the
// routines before the first frame means playing never allocates one later.
void audioManager::WarmRoutines() {
    engine::AudioSource* source = musicSource.Get();
    if (!source) return;
    std::vector<engine::Routine> frames;
    // The extra three are the two PlayLooping variants and ParkPool. None of these routines is
    // passed to Routines::Start; they are made only for their frames.
    frames.reserve(audioPool.size() + 3);
    for (size_t i = 0; i < audioPool.size(); ++i)
        frames.push_back(PlayOneShot(*source, {}, FxType::arrowHit));
    frames.push_back(PlayLooping(*source, true));
    frames.push_back(PlayLooping(*source, false));
    frames.push_back(ParkPool());
}

// A source wakes and starts the first time its object is switched on, which costs the engine
// a little memory; switching the whole pool on for the first frame pays that at load.
void audioManager::Start() {
    ForEachSource([](engine::AudioSource& source) { source.GetGameObject().SetActive(true); });
    engine::Routines::Start(*this, ParkPool());
    if (playMusicOnStart) ActivatePlayingMusic(true);
}

// Ends the warm-up begun in Start. Until it runs, the whole pool is active and so counts as busy.
// Sources already playing, such as music begun in Start, stay on and are switched off by their own
// routines.
engine::Routine audioManager::ParkPool() {
    co_await engine::WaitAfterAnimation();
    ForEachSource([](engine::AudioSource& source) {
        if (!source.IsPlaying()) source.GetGameObject().SetActive(false);
    });
}

template <class F>
void audioManager::ForEachSource(F each) {
    for (const auto& pooled : audioPool) {
        if (pooled) each(*pooled);
    }
    if (musicSource) each(*musicSource);
    if (bowLoadSource) each(*bowLoadSource);
}

void audioManager::Update() {
    ApplySoundSwitch();
}

// The options' sound switch is a stored flag; following it here mutes whatever plays,
// music included, the moment it flips and in every later scene.
void audioManager::ApplySoundSwitch() {
    const auto store = detail::CurrentStore(saves);
    const bool off = store && store->GetPref(Prefs::IsSoundOff).AsBool();
    // The mixer is written only when the switch changes. With no mixer, muted keeps its old value,
    // so the change is still pending when a mixer is set.
    if (off == muted || !myMixer) return;
    muted = off;
    myMixer->SetFloat("MasterVolume", off ? engine::SilenceDecibels : 0.0f);
}

// The options panel stores the volumes; a new scene or a new start hears them from the first frame.
void audioManager::ApplyStoredVolumes() {
    Template::Scriptable::AbstractSavesDataObject* store = detail::CurrentStore(saves);
    if (!store) return;
    SetMusicVolume(VolumeLevel::Stored(*store, Prefs::MusicVolume));
    SetFxVolume(VolumeLevel::Stored(*store, Prefs::FXVolume));
}

// Takes the first inactive source and a random clip of the kind, then leaves the limit check to
// PlayOneShot. When every source is busy the effect is dropped; nothing playing is cut short.
void audioManager::PlayFxAudio(FxType type) {
    engine::AudioSource* free = nullptr;
    for (const auto& pooled : audioPool) {
        engine::AudioSource* source = pooled.Get();
        if (source && !source->GetGameObject().ActiveSelf()) {
            free = source;
            break;
        }
    }
    if (!free) return;
    const std::span<const AudioUnit> units = soundSettings->Units(type);
    if (units.empty()) return;
    const AudioUnit& unit = units[static_cast<size_t>(GetRandomClipFromUnit(units))];
    engine::Routines::Start(*this, PlayOneShot(*free, unit, type));
}

void audioManager::PlayFxAudioStatic(FxType type) {
    if (audioManager* manager = Instance()) manager->PlayFxAudio(type);
}

// The unit is taken by value because the routine outlives the call that started it, and its copy
// keeps the clip at hand until the end.
engine::Routine audioManager::PlayOneShot(engine::AudioSource& source, AudioUnit unit, FxType type) {
    const size_t kind = static_cast<size_t>(type);
    // With a limit of 2 and 2 already playing, 2 + 1 > 2 refuses the third. Leaving here happens
    // before the count goes up, so it needs no matching decrement.
    if (fxCurCount[kind] + 1 > fxCountLimits[kind] || !unit.myClip) co_return;
    ++fxCurCount[kind];
    source.GetGameObject().SetActive(true);
    // Gives a pitch from 0.9 to 1.1, so repeated effects do not sound identical.
    source.pitch = 1.0f + std::uniform_real_distribution<float>(-0.1f, 0.1f)(variation);
    source.volume = unit.clipDefaultVolume;
    source.SetClip(unit.myClip);
    source.Play();
    // The end is judged by sample position, not elapsed time, since pitch changes the duration: a
    // one-second clip lasts about 0.91 s at 1.1 and 1.11 s at 0.9.
    const int length = unit.myClip->Samples();
    while (source.TimeSamples() < length) co_await engine::NextFrame();
    --fxCurCount[kind];
    source.Pause();
    source.SetClip(nullptr);
    // Switching the object off is what returns the source to the pool, so it comes after the clip
    // is cleared.
    source.GetGameObject().SetActive(false);
}

// Plays the clip already set on the source until it stops. For music it then asks
// ActivatePlayingMusic for another random track, possibly the same one, and leaves the object on;
// the bow sound just switches off.
engine::Routine audioManager::PlayLooping(engine::AudioSource& source, bool loopMusic) {
    source.GetGameObject().SetActive(true);
    source.Play();
    // A track that cannot start would otherwise be followed by the next at once, without end.
    const bool started = source.IsPlaying();
    while (source.IsPlaying()) co_await engine::NextFrame();
    source.Pause();
    if (loopMusic && started) {
        ActivatePlayingMusic(true);
    } else {
        source.GetGameObject().SetActive(false);
    }
}

int audioManager::GetRandomClipFromUnit(std::span<const AudioUnit> units) {
    // An empty span would give the distribution an upper bound of -1, below its lower bound. Both
    // bounds are inclusive, so three units give 0, 1 or 2.
    if (units.empty()) return 0;
    return std::uniform_int_distribution<int>(0, static_cast<int>(units.size()) - 1)(variation);
}

void audioManager::Stop(engine::AudioSource* source) {
    if (!source) return;
    source->Pause();
    source->GetGameObject().SetActive(false);
}

void audioManager::ActivatePlayingMusic(bool active) {
    engine::AudioSource* source = musicSource.Get();
    if (!active) {
        // The routine has to stop before the source is paused. Otherwise PlayLooping would take
        // the pause for the end of the track and start the next one.
        engine::Routines::Stop(musicCor);
        musicCor = {};
        return Stop(source);
    }
    const std::span<const AudioUnit> tracks = soundSettings->musicUnit;
    if (!source || tracks.empty()) return;
    const AudioUnit& track = tracks[static_cast<size_t>(GetRandomClipFromUnit(tracks))];
    source->SetClip(track.myClip);
    source->volume = track.clipDefaultVolume;
    // PlayLooping comes back through here after each track, so the handle is replaced to let a
    // later stop reach the routine now running.
    musicCor = engine::Routines::Start(*this, PlayLooping(*source, true));
}

void audioManager::ActivateBowLoad(bool active) {
    engine::AudioSource* source = bowLoadSource.Get();
    if (!active) {
        engine::Routines::Stop(bowLoadCor);
        bowLoadCor = {};
        return Stop(source);
    }
    const std::span<const AudioUnit> sounds = soundSettings->bowLoad;
    if (!source || sounds.empty()) return;
    const AudioUnit& sound = sounds[static_cast<size_t>(GetRandomClipFromUnit(sounds))];
    source->SetClip(sound.myClip);
    source->volume = sound.clipDefaultVolume;
    // Drops the routine of an earlier draw still in progress; left running, it would watch the
    // same source and switch it off when the new sound ended.
    engine::Routines::Stop(bowLoadCor);
    bowLoadCor = engine::Routines::Start(*this, PlayLooping(*source, false));
}

void audioManager::SetMusicVolume(float volume) {
    if (myMixer) myMixer->SetFloat("MusicVolume", volume);
}

void audioManager::SetFxVolume(float volume) {
    if (myMixer) myMixer->SetFloat("FxVolume", volume);
}

// Uses the same active-object test as PlayFxAudio, so it also counts the whole pool during the
// first-frame warm-up. Music and bow sources are left out.
int audioManager::BusySources() const {
    int busy = 0;
    for (const auto& pooled : audioPool) busy += pooled && pooled->GetGameObject().ActiveSelf() ? 1 : 0;
    return busy;
}

}  // namespace Audio
