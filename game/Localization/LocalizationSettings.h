#pragma once
#include <string>
#include <string_view>

#include "engine/platform/DataProblem.h"

namespace Localization {

/// Where the daily copy of the text table comes from, read from localization.json in the
/// content folder: the export service's address and the key of the table's document.
struct LocalizationSettings {
    /// The content file the settings are read from.
    static constexpr std::string_view File = "localization.json";

    /// "https://" and a host name (":port" allowed), without a path, or "http://127.0.0.1:port";
    /// empty switches the download off.
    std::string host;
    /// The key of the spreadsheet document: letters, digits, '-' and '_'.
    std::string fileID;

    /// The export address of the table's first sheet, or "" when the settings cannot make a safe one.
    std::string DownloadUrl() const;
    /// Appends a problem for each setting that cannot be used.
    void Check(engine::DataProblems& problems) const;
    /// Reads the settings (no download when the file is absent); mistakes are appended to
    /// `problems` and the bad value left empty.
    static LocalizationSettings Load(engine::DataProblems& problems);
};

}  // namespace Localization
