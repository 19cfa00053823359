#include "game/Audio/AudioContent.h"

#include "engine/platform/DataReader.h"
#include "game/Audio/VibrationsManager.h"
#include "game/Audio/audioManager.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Audio {

struct AudioContent::Settings {
    int audioSourceCount = 12;
    std::shared_ptr<soundSO> sounds;
};

AudioContent::Settings AudioContent::Read(engine::DataProblems& problems) {
    Settings settings;
    const auto file = Template::Scriptable::ContentFile::Read(std::string(soundSO::File), problems);
    file.RejectUnknown({"audioSourceCount",
                        "musicUnit",
                        "bowLoad",
                        "arrowHit",
                        "arrowHitMaxCount",
                        "bowOverlap",
                        "bowOverlapMaxCount",
                        "bowShot",
                        "bowShotMaxCount",
                        "bloodSplash",
                        "bloodSplashMaxCount",
                        "victory",
                        "victoryMaxCount",
                        "getCoins",
                        "getCoinsMaxCount",
                        "buySoldier",
                        "buySoldierMaxCount",
                        "upgradeSoldier",
                        "upgradeSoldierMaxCount",
                        "chooseSquare",
                        "chooseSquareMaxCount",
                        "buttonClick",
                        "buttonClickMaxCount"});
    file.Read("audioSourceCount", settings.audioSourceCount);
    if (settings.audioSourceCount < 1) {
        file.Problem("audioSourceCount", "expected at least 1 effect source");
        settings.audioSourceCount = 1;
    }
    settings.sounds = soundSO::Read(file);
    return settings;
}

audioManager& AudioContent::AddManagers() {
    auto& manager = engine::GameObject::Create("Audio Manager").AddComponent<audioManager>();
    ApplyTo(manager);
    engine::GameObject::Create("Vibrations Manager").AddComponent<VibrationsManager>();
    return manager;
}

void AudioContent::ApplyTo(audioManager& manager) {
    engine::DataProblems problems;
    Settings settings = Read(problems);
    manager.audioSourceCount = settings.audioSourceCount;
    manager.soundSettings = std::move(settings.sounds);
    engine::LogDataProblems(problems);
}

engine::DataProblems AudioContent::Check() {
    engine::DataProblems problems;
    Read(problems);
    return problems;
}

}  // namespace Audio
