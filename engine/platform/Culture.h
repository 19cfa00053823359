#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's language and region as a tag such as "en-US", taken from the system locale.
class Culture {
public:
    /// The override if one is set, else the tag of LC_ALL, LC_MESSAGES or LANG (the first that is set).
    static std::string Name();
    /// Turns a POSIX locale name ("de_DE.UTF-8", "pt_BR", "fr") into a tag; "C", "POSIX" or "" give "en-US".
    static std::string FromLocale(std::string_view locale);
    /// Forces the tag Name returns (for tests and the settings); nullopt goes back to the system locale.
    static void SetOverride(std::optional<std::string> name);
};

}  // namespace engine
