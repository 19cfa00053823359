#include "game/Localization/CompareObject.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/DataReader.h"
#include "game/Template/Scriptable/ContentFile.h"
#include "game/Template/Scriptable/Resources.h"

namespace Localization {

using engine::DataReader;

const CompareObject::LocName* CompareObject::Find(std::string_view culture) const {
    for (const LocName& entry : localizationsCompares) {
        if (std::find(entry.cultureCodes.begin(), entry.cultureCodes.end(), culture) !=
            entry.cultureCodes.end())
            return &entry;
    }
    return nullptr;
}

std::shared_ptr<CompareObject> CompareObject::Load(engine::DataProblems& problems) {
    auto map = std::make_shared<CompareObject>();
    // Without a map every culture reads the table's first language.
    if (!std::filesystem::exists(Template::Scriptable::Resources::Root() / File)) return map;
    const DataReader file = Template::Scriptable::ContentFile::Read(std::string(File), problems);
    file.RejectUnknown({"localizationsCompares"});
    file.ReadObjects("localizationsCompares", [&map](const DataReader& entry) {
        entry.RejectUnknown({"name", "cultureCodes"});
        LocName& added = map->localizationsCompares.emplace_back();
        entry.Read("name", added.name);
        entry.Read("cultureCodes", added.cultureCodes);
        if (added.name.empty()) entry.Problem("name", "expected a language name of the table's header row");
    });
    return map;
}

}  // namespace Localization
