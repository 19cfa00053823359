#include "game/Audio/AudioContent.h"

#include "engine/platform/DataTable.h"
#include "game/Audio/VibrationsManager.h"
#include "game/Audio/audioManager.h"
#include "game/Template/Scriptable/ContentFile.h"

namespace Audio {

// What one pass over the file yields; the starting values hold until Read replaces them.
struct AudioContent::Settings {
    int audioSourceCount = 12;
    std::shared_ptr<soundSO> sounds;
};

namespace {

using engine::DataField;
using engine::DataReader;
using engine::DataTable;

void ReadSourceCount(const DataReader& file, std::string_view field, AudioContent::Settings& settings) {
    file.Read(field, settings.audioSourceCount);
    if (settings.audioSourceCount < 1) {
        file.Problem(field, "expected at least 1 effect source");
        settings.audioSourceCount = 1;
    }
}

// The pool size, then the sound settings' own fields, which land in its soundSO.
const DataTable<AudioContent::Settings>& FileTable() {
    static const DataTable<AudioContent::Settings> table = [] {
        std::vector<DataField<AudioContent::Settings>> fields{{"audioSourceCount", ReadSourceCount}};
        for (DataField<soundSO>& sound : soundSO::Fields()) {
            fields.emplace_back(sound.Name(), [sound](const DataReader& file, std::string_view,
                                                      AudioContent::Settings& settings) {
                sound.Read(file, *settings.sounds);
            });
        }
        return DataTable<AudioContent::Settings>(std::move(fields));
    }();
    return table;
}

}  // namespace

AudioContent::Settings AudioContent::Read(engine::DataProblems& problems) {
    Settings settings;
    settings.sounds = std::make_shared<soundSO>();
    FileTable().Read(Template::Scriptable::ContentFile::Read(std::string(soundSO::File), problems), settings);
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
