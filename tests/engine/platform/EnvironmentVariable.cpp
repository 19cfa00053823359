/*
 * Changes an environment variable for the lifetime of an object: the constructor saves the old
 * value and the destructor puts it back, removing the variable if there was none.
 */
#include "tests/engine/platform/EnvironmentVariable.h"

#include <stdlib.h>

#include <utility>

namespace engine::platformtest {

EnvironmentVariable::EnvironmentVariable(std::string name, std::optional<std::string> value)
    : name(std::move(name)) {
    // The parameter has been moved from, so the member is read. The old text is copied before
    // Apply can invalidate getenv's pointer.
    if (const char* old = getenv(this->name.c_str())) previous = old;
    Apply(this->name, value);
}

EnvironmentVariable::~EnvironmentVariable() {
    Apply(name, previous);
}

void EnvironmentVariable::Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace engine::platformtest
