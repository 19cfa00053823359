#include "game/Localization/CompareObject.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/DataTable.h"
#include "game/Template/Scriptable/ContentFile.h"
#include "game/Template/Scriptable/Resources.h"

namespace Localization {

using engine::DataTable;

// Compares whole strings exactly, so "de-AT" does not match an entry for "de"; the caller shortens
// the culture itself. The returned pointer is into the vector and lasts only while that is
// unchanged.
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
    static const DataTable<LocName> entryTable{
        {"name", &LocName::name, [](const std::string& name) { return !name.empty(); },
         "expected a language name of the table's header row"},
        {"cultureCodes", &LocName::cultureCodes},
    };
    static const DataTable<CompareObject> fileTable{
        {"localizationsCompares", &CompareObject::localizationsCompares, entryTable},
    };
    fileTable.Read(Template::Scriptable::ContentFile::Read(std::string(File), problems), *map);
    return map;
}

}  // namespace Localization
