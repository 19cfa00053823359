#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataProblem.h"

namespace Localization {

/// The culture map: which device cultures ("pt-BR", "de") read which language of the table.
/// Kept in the content folder as cultures.json.
class CompareObject {
public:
    /// One language of the table and the cultures that choose it.
    struct LocName {
        /// The language as written in the table's header row.
        std::string name;
        /// Device culture names that map to it.
        std::vector<std::string> cultureCodes;
    };

    /// The content file the standard map is read from.
    static constexpr std::string_view File = "cultures.json";

    /// Languages in the order they are searched.
    std::vector<LocName> localizationsCompares;

    /// The first entry listing `culture`, or nullptr.
    const LocName* Find(std::string_view culture) const;
    /// Reads the map from `File` in the content folder (an empty map when there is none);
    /// mistakes are appended to `problems`.
    static std::shared_ptr<CompareObject> Load(engine::DataProblems& problems);
};

}  // namespace Localization
