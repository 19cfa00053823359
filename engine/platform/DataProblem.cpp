#include "engine/platform/DataProblem.h"

#include <spdlog/spdlog.h>

namespace engine {

std::string DataProblem::ToString() const {
    return field.empty() ? file + ": " + expectation : file + ": " + field + ": " + expectation;
}

void LogDataProblems(const DataProblems& problems) {
    for (const DataProblem& problem : problems) spdlog::error("data: {}", problem.ToString());
}

}  // namespace engine
