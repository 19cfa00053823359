#pragma once
#include <string>
#include <vector>

namespace engine {

/// A mistake in a data file, told so that a level designer can mend it without reading code.
struct DataProblem {
    /// The file, as a path under the data folder ("GameData.json", "levels/Level1.json").
    std::string file;
    /// Where in the file: "main.levelList[2]"; empty for the whole file.
    std::string field;
    /// What was expected there, and what was found.
    std::string expectation;

    /// "file: field: expectation".
    std::string ToString() const;
};

using DataProblems = std::vector<DataProblem>;

/// Logs every problem as an error, for data read where no one else is told.
void LogDataProblems(const DataProblems& problems);

}  // namespace engine
