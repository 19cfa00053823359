#include "engine/platform/DataProblem.h"

namespace engine {

std::string DataProblem::ToString() const {
    return field.empty() ? file + ": " + expectation : file + ": " + field + ": " + expectation;
}

}  // namespace engine
