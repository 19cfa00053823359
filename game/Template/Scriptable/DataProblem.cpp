/*
 * Formats a data problem as one line, dropping an empty field part.
 */
#include "game/Template/Scriptable/DataProblem.h"

namespace Template::Scriptable {

std::string DataProblem::ToString() const {
    return field.empty() ? file + ": " + expectation : file + ": " + field + ": " + expectation;
}

}  // namespace Template::Scriptable
