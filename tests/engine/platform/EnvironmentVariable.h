#pragma once

#include <optional>
#include <string>

namespace engine::platformtest {

/// Sets (or, with nullopt, removes) an environment variable and restores the old value afterwards.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, std::optional<std::string> value);
    ~EnvironmentVariable();

    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value);

    std::string name;
    std::optional<std::string> previous;
};

}  // namespace engine::platformtest
