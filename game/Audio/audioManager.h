#pragma once
#include <array>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/Audio/FxType.h"
#include "game/Audio/soundSO.h"
#include "game/Template/Scriptable/AbstractSavesDataObject.h"

namespace Audio {

/// The scene's sound effects from a fixed pool of sources, with a limit per kind of effect
/// and a slight pitch variation, plus the bow-drawing sound and the music on their own
/// sources. The first manager of a scene wins; later ones destroy themselves. While the
/// player has switched sound off (IsSoundOff) everything it plays is silent.
class audioManager : public engine::Behaviour {
public:
    /// The scene's manager, or nullptr.
    static audioManager* Instance() { return instance.Get(); }

    /// Size of the effect pool.
    int audioSourceCount = 12;
    /// Starts the music when the scene starts.
    bool playMusicOnStart = false;
    /// Clips and limits.
    std::shared_ptr<soundSO> soundSettings;
    /// The preference store; when unset, the current game-data asset's store.
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saves;
    /// Output groups of the music and of the effects.
    engine::AudioMixerGroup* musicGroup = nullptr;
    engine::AudioMixerGroup* fxGroup = nullptr;
    /// The mixer exposing "MusicVolume" and "FxVolume" (and "MasterVolume", which the sound switch uses).
    engine::AudioMixer* myMixer = nullptr;
    /// The effect pool, children "FX 0" ... of this object.
    std::vector<engine::Handle<engine::AudioSource>> audioPool;
    /// The music's own source (child "MUSIC") and the bow-drawing sound's (child "BOW").
    engine::Handle<engine::AudioSource> musicSource;
    engine::Handle<engine::AudioSource> bowLoadSource;
    /// Most sounds of each kind at once.
    std::array<int, FxTypeCount> fxCountLimits{};
    /// Sounds of each kind playing now.
    std::array<int, FxTypeCount> fxCurCount{};
    /// The routines playing the music and the bow-drawing sound.
    engine::RoutineHandle musicCor;
    engine::RoutineHandle bowLoadCor;

    /// Plays one effect of the kind, if the pool has a free source and the kind is under its limit.
    void PlayFxAudio(FxType type);
    /// The same through the scene's manager; nothing when there is none.
    static void PlayFxAudioStatic(FxType type);
    /// Starts (true) or stops (false) the bow-drawing sound.
    void ActivateBowLoad(bool active);
    /// Starts (true) a random track, and another when it ends, or stops (false) the music.
    void ActivatePlayingMusic(bool active);
    /// Sets "MusicVolume" in decibels.
    void SetMusicVolume(float volume);
    /// Sets "FxVolume" in decibels.
    void SetFxVolume(float volume);
    /// A uniformly random index into `units` (0 when there are none).
    int GetRandomClipFromUnit(std::span<const AudioUnit> units);
    /// Pool sources busy now.
    int BusySources() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::AudioSource& MakeSource(const char* name, engine::AudioMixerGroup* group);
    void BuildPool();
    void WarmRoutines();
    engine::Routine ParkPool();
    template <class F>
    void ForEachSource(F each);
    void ApplySoundSwitch();
    void ApplyStoredVolumes();
    engine::Routine PlayOneShot(engine::AudioSource& source, AudioUnit unit, FxType type);
    engine::Routine PlayLooping(engine::AudioSource& source, bool loopMusic);
    static void Stop(engine::AudioSource* source);

    bool muted = false;
    /// Sounds draw from their own stream: whether and what they play never moves the game's
    /// randomness, so a battle runs the same with sound on or off.
    std::minstd_rand variation{1};
    static engine::Handle<audioManager> instance;
};

}  // namespace Audio
