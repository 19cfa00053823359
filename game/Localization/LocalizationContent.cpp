#include "game/Localization/LocalizationContent.h"

#include "engine/platform/Files.h"
#include "game/Localization/CompareObject.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Localization/LocalizationSettings.h"
#include "game/Template/Scriptable/Resources.h"

namespace Localization {

LocalizationManager& LocalizationContent::AddManager() {
    auto& manager = engine::GameObject::Create("Localization Manager").AddComponent<LocalizationManager>();
    ApplyTo(manager);
    return manager;
}

void LocalizationContent::ApplyTo(LocalizationManager& manager) {
    engine::DataProblems problems;
    // The table is parsed once per run; later scenes only need the map and the settings.
    if (!LocalizationManager::Table()) {
        manager.data =
            engine::Files::ReadAllText(Template::Scriptable::Resources::Root() / TableFile).value_or("");
    }
    manager.langsComparer = CompareObject::Load(problems);
    const LocalizationSettings settings = LocalizationSettings::Load(problems);
    manager.host = settings.host;
    manager.fileID = settings.fileID;
    engine::LogDataProblems(problems);
}

engine::DataProblems LocalizationContent::Check() {
    engine::DataProblems problems;
    CompareObject::Load(problems);
    LocalizationSettings::Load(problems);
    return problems;
}

}  // namespace Localization
