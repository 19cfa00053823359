#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Hands web and mail links to the desktop's opener program, never through a shell.
class UrlOpener {
public:
    /// Starts the opener with the URL as its only argument and returns without waiting for it.
    /// Only http, https and mailto URLs are accepted; false (and a log message) otherwise or when
    /// the program cannot be started.
    static bool Open(std::string_view url);
    /// True for the URLs Open accepts.
    static bool IsAllowed(std::string_view url);
    /// Chooses the program Open starts, looked up in PATH unless it contains a slash ("xdg-open" by default).
    static void SetProgram(std::string program);
};

}  // namespace engine
